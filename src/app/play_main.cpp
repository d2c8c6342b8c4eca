// tarvessa-play: the game headless, frame by frame, for replays and traces.
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (app::AsksForVersion(args)) {
    std::printf("%s\n", app::VersionLine("tarvessa-play").c_str());
    return 0;
  }
  if (app::AsksForHelp(args)) {
    std::printf("%s\n\nPlays scenes with no window, frame by frame, at a fixed frame time.\n\n%s\n"
                "Exit code: 0; 1 when the run cannot start (unreadable inputs, a scene that does not\n"
                "load) or an expected clear did not come; 2 for a bad command line or input script.\n",
                app::kPlayUsage, app::kRunOptionsHelp);
    return 0;
  }
  app::RunOptions options;
  std::string error;
  if (!app::ParseRunOptions(args, &options, &error)) {
    std::fprintf(stderr, "tarvessa-play: %s\n%s\n", error.c_str(), app::kPlayUsage);
    return 2;
  }
  // A traced run is written line by line, so a run that is killed keeps every line
  // of the frames it played.
  if (options.trace) std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return app::Run(options);
}
