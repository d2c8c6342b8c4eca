// tarvessa: the game in a window.
//   tarvessa [--assets DIR] [--data DIR] [--scene NAME]... [--stage N]   (default: the boot scene)
#include <algorithm>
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
const std::vector<std::string> kWindowOptions = {"--scene", "--boot",  "--assets", "--data",   "--trace", "--seed",
                                                 "--stage", "--language", "--script", "--frames", "--dt"};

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
                "                [--stage N [--language CODE]] [--script FILE [--dt S]] [--frames N]\n"
                "                [--frame-times FILE]\n\n"
                "The game in a window, from its first scene unless scenes are named. The options\n"
                "are tarvessa-play's, less --screen and --expect-clear. With --script the script\n"
                "plays the pointer and the tilt (the mouse moves no finger) and every frame is\n"
                "--dt long, as headless; --frames N closes the window after N frames (with a\n"
                "script, playing them one after another without waiting for the clock);\n"
                "--frame-times FILE writes one line per frame: the frame, and the world's step,\n"
                "the drawing and the upload to the screen in microseconds.\n\n"
                "Keys: Esc closes the top panel or opens the settings; Tab (and the arrows in a\n"
                "panel) moves between its buttons, Enter presses one; the arrows tilt; F11\n"
                "fullscreen, F3 the overlay, F4 outlines what can be touched, F5 reloads the\n"
                "stage scene from disk, F9 records a replay of the stage (F9 again saves it in\n"
                "the data folder's replays/), F12 saves a screenshot in the data folder.\n");
    return 0;
  }
  // --frame-times is the window's own.
  std::string frameTimes;
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == "--frame-times") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "tarvessa: --frame-times wants a file\n");
        return 2;
      }
      frameTimes = args[i + 1];
      args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
      break;
    }
  bool hasScene = false, hasFrames = false;
  for (const auto& a : args) hasScene |= a == "--scene" || a == "--boot" || a == "--stage";
  for (const auto& a : args) hasFrames |= a == "--frames";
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
  // Saves never hold a frame: they land off the main thread, in order.
  options.saveBehind = true;
  app::RecordingDoor door(options, window.dataDir);
  if (door.exitCode() != 0) return door.exitCode();
  window.frames = hasFrames ? std::max(options.frames, 1) : 0;
  window.frameTimes = frameTimes;
  // A script of fixed frames measured to its end need not wait for the wall clock.
  window.paced = options.script.empty() || !hasFrames;
  if (!options.script.empty()) door.SetScripted(options.dt);
  return sdl::RunWindow(door, window);
}
