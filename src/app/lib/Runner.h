#pragma once
// The headless game: the command line of tarvessa-play, and a run of N frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/services/Services.h"
#include "platform/store/DataLock.h"
#include "platform/store/SaveWriter.h"

namespace app {

struct RunOptions {
  std::vector<std::string> scenes;  // the first replaces, later ones load additively
  bool boot = false;                // the whole game from its first scene
  std::string assets = "assets";    // parsed: --assets DIR, else FindAssets()
  std::string data;                 // empty: the default data folder
  std::string script;               // input script file (empty: no scripted input)
  int frames = 1;
  float dt = 1.0f / 60;
  bool trace = false;
  int stage = 0;                    // --stage N: a fresh record playing (and reaching) stage N
  std::string language;             // --language CODE: the fresh record of --stage plays in it ("": Korean)
  int expectClears = -1;            // --expect-clear N: exactly N stage clears (-1: unchecked)
  int screenWidth = 540, screenHeight = 960;
  std::uint32_t seed = 1;           // the random source's seed: runs repeat
  bool saveBehind = false;          // preferences and the local store save off the main thread (the window)
};

// Parses tarvessa-play's arguments; false with `error` set on a bad command line.
// With `taken`, only the options it names are accepted (a tool that honours fewer),
// the others are refused by name.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error,
                     const std::vector<std::string>* taken = nullptr);

// Whether the folders and files the options name can be read; each one that cannot
// is an error line.
bool InputsReadable(const RunOptions& options);

// Installs the local services and the run's ambient state in a world: assets root,
// settings and preferences (from --data or the default data folder) in its
// services, the screen size in its view, and its trace switch.
void InstallServices(engine::World& world, const RunOptions& options);

// A run being played: the process set up (types, settings, preferences, screen),
// a world with its systems and scripted input, and the first scenes asked for.
// The headless tool, the screenshot tool and the window all start one.
// A run holds its data folder's lock (engine::DataLock) from the start to its end:
// while another run has the folder, a new one says so and does not start (exit 1),
// so two games never write the same files.
class Session {
 public:
  explicit Session(const RunOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Non-zero when the run could not start (see Run for the codes).
  int exitCode() const { return exitCode_; }
  // The world being played. There is none when exitCode() is non-zero right after
  // construction: check that first.
  engine::World& world() { return *world_; }
  // Steps `n` frames of the options' frame time. False (exit code 1) when one of
  // the first scenes failed to load.
  bool Frames(int n);
  // Saves the preferences and checks the expected clears; the exit code.
  int Finish();
  // Stage clears so far: Clear calls that cleared a stage run (a run clears once,
  // however often its success signal repeats).
  int stageClears() const { return stageClears_; }

 private:
  RunOptions options_;
  int exitCode_ = 0;
  // Counts the clears declared during the last frame, naming each on the trace.
  void NoteClears();
  // The trace's last lines: the game state's record; for --boot its language and the
  // scenes loaded.
  void TraceEnd();

  int clearsSeen_ = 0;              // MainScene::ClearCount() after the last frame
  int stageClears_ = 0;
  engine::Ref<engine::GameObject> clearedRun_;  // a root of the last cleared stage run
  std::unique_ptr<engine::DataLock> lock_;       // let go after the world, its last writer
  std::unique_ptr<engine::SaveWriter> saves_;    // with saveBehind; lands the world's last saves after it
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::InputScriptPlayer> player_;
  std::vector<std::shared_ptr<engine::SceneOp>> ops_;
};

// Runs the frames. Returns the exit code: 0; 1 when the run could not start (the
// assets folder, the input script or the data folder cannot be read, a scene does
// not load, another run holds the data folder) or when --expect-clear N was given and the stage clears were not N; 2 for an input script with
// bad lines (each printed as an error line).
// The screen is set to screenWidth x screenHeight before the scenes load.
int Run(const RunOptions& options);

// tarvessa-play's synopsis, and the options every run takes, one line each.
extern const char* const kPlayUsage;
extern const char* const kRunOptionsHelp;

}  // namespace app
