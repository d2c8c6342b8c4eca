// The timed stages under the hint panel: the panel stays open longer than the
// stage's clock allows, and once it closes the stage's own solve, every move after
// the opening put off by the time it was open, still clears it, exactly that much
// later than without the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "stages/StageReplay.h"

namespace {
namespace fs = std::filesystem;

struct Case {
  int stage;
  double openAt;  // seconds into the stage, between two of the solve's moves
  int seconds;    // how long the hint stays open: longer than the stage's clock
  const char* clock;
};

const Case kCases[] = {
    {10, 2.0, 7, "the countdown of 5 s wins by waiting"},
    {30, 3.0, 12, "the fuse's 10 s"},
    {42, 2.0, 5, "a hop every 0.62 s, from the seeded random source"},
    {60, 0.5, 6, "the spy's gaze reaches the note at 4 s"},
    {61, 0.3, 7, "the car crosses the line at 5.4 s"},
    {67, 0.3, 12, "the clock's 10 s"},
    {80, 0.2, 7, "the wind blows her off at 5.2 s"},
    {83, 6.0, 12, "the stage timer's 10 s, 4 s left"},
};

// The frame the trace names the stage's clear in; -1 without one.
int ClearFrame(const stagereplay::Outcome& o, int stage) {
  std::regex clear("frame ([0-9]+) clear Stage" + std::to_string(stage));
  std::smatch m;
  for (const auto& l : o.trace)
    if (std::regex_match(l, m, clear)) return std::stoi(m[1]);
  return -1;
}

// The solve with the hint opened at `openAt` for `seconds`, and later moves put off.
std::string PausedSolve(const std::string& solve, const Case& c) {
  std::vector<std::pair<double, std::string>> moves = {{c.openAt, " click UI/Top/Hint"},
                                                       {c.openAt + c.seconds, " click UI/HintPanel/Card/Ok"}};
  std::ifstream in(solve);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("at ", 0) != 0) continue;
    size_t end = line.find(' ', 3);
    double at = std::stod(line.substr(3, end - 3));
    EXPECT_NE(at, c.openAt) << "the hint opens between moves";
    moves.emplace_back(at < c.openAt ? at : at + c.seconds, line.substr(end));
  }
  std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::ostringstream out;
  out << "# frames: " << std::stoi(stagereplay::Frames(solve)) + c.seconds * 60 << "\n";
  for (const auto& [at, move] : moves) out << "at " << at << move << "\n";
  return out.str();
}

class PausedSolveTest : public ::testing::Test {
 protected:
  PausedSolveTest() {
    std::string pattern = (fs::path(testing::TempDir()) / "paused-solve-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~PausedSolveTest() override { fs::remove_all(dir); }
  std::string dir;
};

TEST_F(PausedSolveTest, TimedStagesStandStillUnderTheHintPanel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("Stage" + std::to_string(c.stage) + ": " + c.clock);
    std::string solve = stagereplay::ReplayOf(c.stage, "solve", TM_SOURCE_DIR "/stages");
    stagereplay::Outcome plain = stagereplay::Play(solve, dir + "/plain");
    ASSERT_EQ(stagereplay::Report(plain), "");

    fs::create_directories(dir + "/replays");
    std::string paused = dir + "/replays/Stage" + std::to_string(c.stage) + ".solve";
    std::ofstream(paused) << PausedSolve(solve, c);
    stagereplay::Outcome o = stagereplay::Play(paused, dir + "/paused");
    EXPECT_EQ(stagereplay::Report(o), "");
    int opened = 0;
    for (const auto& l : o.trace) opened += l.find("HintCheckHelper.hintEvent") != std::string::npos;
    EXPECT_EQ(opened, 1) << "the hint panel did not open";
    // Frames of 1/60 s: the stage resumed exactly where it stood.
    EXPECT_EQ(ClearFrame(o, c.stage), ClearFrame(plain, c.stage) + c.seconds * 60);
  }
}

}  // namespace
