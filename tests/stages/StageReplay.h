#pragma once
// A stage replay (stages/NNN-title/solve or wrong, or a file named StageN.solve or
// StageN.wrong) played in this process exactly as
//   tarvessa-play --scene MainScene --stage N --data DIR --script FILE --frames K
//                 --trace --expect-clear C
// plays it, and checked. The data folder DATAROOT/StageN.solve (or .wrong) starts empty. K is the number
// of a "# frames: K" line, else 60 a second up to 3 s after the last `at` line.
// A solve (C = 1) must clear stage N once and end with clearStage N + 1; a wrong
// attempt (C = 0) clears nothing and ends with clearStage N. Every replay starts as
// a new process would (app::ForgetLastRun), so the order of replays does not matter.
#include <string>
#include <vector>

namespace stagereplay {

struct Outcome {
  std::string replay;                 // the file as given
  int exitCode = 0;                   // tarvessa-play's
  std::vector<std::string> trace;     // every line the run wrote, in order
  std::vector<std::string> failures;  // one per failed check, "REPLAY: what"; none: passed
};

// The frames a replay plays: K as above, as the command line gets it.
std::string Frames(const std::string& replay);

// Plays one replay, with the assets folder "assets" of the working directory as the
// tool would. The log goes back to standard output afterwards.
Outcome Play(const std::string& replay, const std::string& dataRoot);

// Stage `stage`'s replay of `kind` ("solve" or "wrong"): STAGES/NNN-title/KIND, or ""
// when no folder of STAGES has that number.
std::string ReplayOf(int stage, const std::string& kind, const std::string& stages = "stages");

// What a failed outcome prints: its failures, then the trace's clears, fails, stage
// loads, end, error, log and tool lines (the first 40). Empty for a pass.
std::string Report(const Outcome& outcome);

}  // namespace stagereplay
