// tarvessa: the game in a window.
//   tarvessa [--assets DIR] [--data DIR] [--scene NAME]... [--stage N]   (default: the boot scene)
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Runner.h"
#include "platform/sdl/Window.h"
#include "platform/store/Settings.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (app::AsksForHelp(args)) {
    std::printf("usage: tarvessa [(--scene NAME)... | --boot] [--assets DIR] [--data DIR] [more options]\n\n"
                "The game in a window, from its first scene unless scenes are named.\n\n%s\n"
                "Keys: F11 fullscreen, F3 the overlay, F5 reloads the stage scene from disk,\n"
                "F12 saves a screenshot in the data folder, the arrows tilt.\n",
                app::kRunOptionsHelp);
    return 0;
  }
  bool hasScene = false;
  for (const auto& a : args) hasScene |= a == "--scene" || a == "--boot" || a == "--stage";
  if (!hasScene) args.push_back("--boot");
  app::RunOptions options;
  std::string error;
  if (!app::ParseRunOptions(args, &options, &error)) {
    std::fprintf(stderr, "tarvessa: %s\n", error.c_str());
    return 2;
  }
  std::string why;
  if (!sdl::CanOpenWindow(&why)) {
    std::fprintf(stderr, "tarvessa: no display here (%s); play headless instead:\n  tarvessa-play --boot --frames 600 --trace\n",
                 why.c_str());
    return 1;
  }
  app::Session session(options);
  if (session.exitCode() != 0) return session.exitCode();
  sdl::WindowOptions window;
  window.assets = options.assets;
  window.dataDir = options.data.empty() ? engine::DefaultDataDir() : options.data;
  return sdl::RunWindow(session.world(), window);
}
