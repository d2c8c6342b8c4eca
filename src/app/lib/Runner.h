#pragma once
// The headless game: the command line of tarvessa-play, and a run of N frames.
#include <string>
#include <vector>

namespace app {

struct RunOptions {
  std::vector<std::string> scenes;  // the first replaces, later ones load additively
  bool boot = false;                // the whole game from its first scene
  std::string assets = "assets";
  std::string data;                 // empty: the default data folder
  std::string script;               // input script file (empty: no scripted input)
  int frames = 1;
  float dt = 1.0f / 60;
  bool trace = false;
  bool expectClear = false;
  int screenWidth = 540, screenHeight = 960;
};

// Parses tarvessa-play's arguments; false with `error` set on a bad command line.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error);

// Runs the frames. Returns the exit code: 0; 1 when the run could not start (a
// scene that does not load) or when a clear was expected and none came; 2 for an
// input script that cannot be read or has bad lines (each printed as an error line).
// The screen is set to screenWidth x screenHeight before the scenes load.
int Run(const RunOptions& options);

extern const char* const kPlayUsage;

}  // namespace app
