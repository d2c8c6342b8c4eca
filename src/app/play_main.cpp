// tarvessa-play: the game headless, frame by frame, for replays and traces.
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunOptions options;
  std::string error;
  if (!app::ParseRunOptions(args, &options, &error)) {
    std::fprintf(stderr, "tarvessa-play: %s\n%s\n", error.c_str(), app::kPlayUsage);
    return 2;
  }
  return app::Run(options);
}
