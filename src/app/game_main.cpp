// tarvessa: the game in a window.
//   tarvessa [--assets DIR] [--data DIR] [--scene NAME]... [--stage N]   (default: the boot scene)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/RecordingDoor.h"
#include "app/lib/Runner.h"
#include "platform/sdl/Window.h"
#include "platform/store/Settings.h"

namespace {
// The options of a run that the window honours; the headless ones are refused.
const std::vector<std::string> kWindowOptions = {"--scene", "--boot", "--assets", "--data", "--trace",
                                                 "--seed",  "--stage", "--language"};

// How to play with no display: the headless tool beside this one, when it is there.
std::string HeadlessTool(const char* argv0) {
  std::filesystem::path beside = std::filesystem::path(argv0).parent_path() / "tarvessa-play";
  std::error_code ec;
  return std::string(argv0).find('/') != std::string::npos && std::filesystem::exists(beside, ec) ? beside.string()
                                                                                                   : "tarvessa-play";
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (app::AsksForVersion(args)) {
    std::printf("%s\n", app::VersionLine("tarvessa").c_str());
    return 0;
  }
  if (app::AsksForHelp(args)) {
    std::printf("usage: tarvessa [(--scene NAME)... | --boot] [--assets DIR] [--data DIR] [--seed N] [--trace]\n"
                "                [--stage N [--language CODE]]\n\n"
                "The game in a window, from its first scene unless scenes are named. The options\n"
                "are tarvessa-play's, less those of a headless run (--frames, --dt, --script,\n"
                "--screen, --expect-clear): the window refuses those.\n\n"
                "Keys: Esc closes the top panel or opens the settings; Tab (and the arrows in a\n"
                "panel) moves between its buttons, Enter presses one; the arrows tilt; F11\n"
                "fullscreen, F3 the overlay, F4 outlines what can be touched, F5 reloads the\n"
                "stage scene from disk, F9 records a replay of the stage (F9 again saves it in\n"
                "the data folder's replays/), F12 saves a screenshot in the data folder.\n");
    return 0;
  }
  bool hasScene = false;
  for (const auto& a : args) hasScene |= a == "--scene" || a == "--boot" || a == "--stage";
  if (!hasScene) args.push_back("--boot");
  app::RunOptions options;
  std::string error;
  if (!app::ParseRunOptions(args, &options, &error, &kWindowOptions)) {
    std::fprintf(stderr, "tarvessa: %s\n", error.c_str());
    return 2;
  }
  std::string why;
  if (!sdl::CanOpenWindow(&why)) {
    std::fprintf(stderr, "tarvessa: %s, so no window. Play the game headless instead:\n  %s --boot --frames 600 --trace\n",
                 why.c_str(), HeadlessTool(argv[0]).c_str());
    return 1;
  }
  sdl::WindowOptions window;
  window.assets = options.assets;
  window.dataDir = options.data.empty() ? engine::DefaultDataDir() : options.data;
  app::RecordingDoor door(options, window.dataDir);
  if (door.exitCode() != 0) return door.exitCode();
  return sdl::RunWindow(door, window);
}
