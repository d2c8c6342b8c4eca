// Stage replays played one after another in one process: each plays as its own
// tarvessa-play process would, and the checks fail what the tool's run would fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "account/Login.h"
#include "app/lib/FreshRun.h"
#include "app/lib/Runner.h"
#include "core/MainSystem.h"
#include "flow/StageList.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/store/Log.h"
#include "stages/StageReplay.h"

namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class StageReplayTest : public ::testing::Test {
 protected:
  StageReplayTest() {
    std::string pattern = (fs::path(testing::TempDir()) / "stage-replay-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~StageReplayTest() override { fs::remove_all(dir); }

  // The lines tarvessa-play itself prints for a replay, run as a process on the same
  // data folder the in-process run uses.
  Lines ToolTrace(const std::string& replay, int frames, int clears) {
    std::string data = dir + "/Stage" + Stage(replay) + "." + fs::path(replay).filename().string();
    fs::remove_all(data);
    fs::create_directories(data);
    std::string command = std::string(TM_BINARY_DIR) + "/tarvessa-play --scene MainScene --stage " +
                          Stage(replay) + " --data " + data + " --script " + replay + " --frames " +
                          std::to_string(frames) + " --trace --expect-clear " + std::to_string(clears) + " 2>&1";
    Lines lines;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return lines;
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, out)) {
      line += buffer;
      if (line.back() == '\n') lines.push_back(line.substr(0, line.size() - 1)), line.clear();
    }
    pclose(out);
    return lines;
  }
  // The stage of stages/NNN-title/KIND.
  static std::string Stage(const std::string& replay) {
    return std::to_string(std::atoi(fs::path(replay).parent_path().filename().c_str()));
  }
  // A replay file of `text` under the test's folder.
  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = fs::path(dir) / "replays" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }
  std::string dir;
};

TEST_F(StageReplayTest, AReplayAfterAnotherPlaysAsTheToolsOwnProcess) {
  // Stage 14 tilts the device, 13 plays animation clips, 42 and 82 place their
  // buttons at random and 3 plays a sound: each played after another must print what
  // a process of its own prints.
  struct Case {
    std::string first, second;
    int clears;  // of the second
  };
  using stagereplay::ReplayOf;
  for (const Case& c : {Case{ReplayOf(14, "solve"), ReplayOf(13, "solve"), 1},
                        Case{ReplayOf(13, "solve"), ReplayOf(42, "wrong"), 0},
                        Case{ReplayOf(42, "solve"), ReplayOf(82, "solve"), 1},
                        Case{ReplayOf(3, "solve"), ReplayOf(14, "wrong"), 0}}) {
    // A caller that muted information lines (as benchmarks do) does not mute the run's.
    engine::Log::SetInfoMuted(true);
    stagereplay::Outcome first = stagereplay::Play(c.first, dir);
    EXPECT_EQ(first.failures, Lines{}) << stagereplay::Report(first);
    stagereplay::Outcome second = stagereplay::Play(c.second, dir);
    EXPECT_EQ(second.failures, Lines{}) << stagereplay::Report(second);
    // The same frame count the runner worked out: the last "at" time + 3 s.
    std::ifstream in(c.second);
    double last = 0;
    for (std::string l; std::getline(in, l);)
      if (l.rfind("at ", 0) == 0) last = std::max(last, std::stod(l.substr(3)));
    EXPECT_EQ(second.trace, ToolTrace(c.second, int((last + 3) * 60), c.clears)) << c.first << " then " << c.second;
  }
  EXPECT_TRUE(engine::Log::InfoMuted());  // and finds it as it left it
  engine::Log::SetInfoMuted(false);
}

TEST_F(StageReplayTest, TheChecksFailWhatTheToolsRunWouldFail) {
  std::string solve, wrong;
  {
    std::ifstream s(stagereplay::ReplayOf(1, "solve")), w(stagereplay::ReplayOf(1, "wrong"));
    ASSERT_TRUE(s && w) << "stage 1's replays are not in stages/";
    solve.assign(std::istreambuf_iterator<char>(s), {});
    wrong.assign(std::istreambuf_iterator<char>(w), {});
  }
  struct Case {
    std::string name, text;
    Lines failures;  // after "PATH: "
  };
  const Case cases[] = {
      {"Stage1.solve", solve, {}},
      {"Stage1.wrong", wrong, {}},
      // The knocks played as a wrong attempt clear, and open stage 2.
      {"Stage1.wrong", solve, {"1 clears of Stage1 named in the trace, 0 expected", "clearStage 2 at the end, 1 expected",
                               "tarvessa-play exited 1"}},
      {"Stage1.solve", wrong, {"0 clears of Stage1 named in the trace, 1 expected", "clearStage 1 at the end, 2 expected",
                               "tarvessa-play exited 1"}},
      // A frame count line ends the run before the first knock.
      {"Stage1.solve", "# frames: 20\n" + solve, {"0 clears of Stage1 named in the trace, 1 expected",
                                                  "clearStage 1 at the end, 2 expected", "tarvessa-play exited 1"}},
      {"Stage1.solve", "at 0.5 wave Door\n", {"tarvessa-play exited 2", "clearStage  at the end, 2 expected",
                                              "0 clears of Stage1 named in the trace, 1 expected"}},
      {"001-knock/solve", solve, {}},
      {"001-knock/wrong", wrong, {}},
      {"Stage1.input", solve, {"a replay is stages/NNN-title/solve or wrong (or StageN.solve or StageN.wrong)"}},
      {"knock/solve", solve, {"a replay is stages/NNN-title/solve or wrong (or StageN.solve or StageN.wrong)"}},
  };
  for (const Case& c : cases) {
    std::string path = Write(c.name, c.text);
    stagereplay::Outcome o = stagereplay::Play(path, dir);
    Lines expected;
    for (const auto& f : c.failures) expected.push_back(path + ": " + f);
    Lines got = o.failures;
    // An input script with bad lines names them in an error line of its own.
    std::erase_if(got, [](const std::string& f) { return f.find(": errors in the run:") != std::string::npos; });
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << c.name << "\n" << c.text;
  }
  // A run the command line refuses (a stage past the last) says why in its report.
  std::string last = std::to_string(Tarvessa_Mirelow::StageList::Of("assets").last());
  std::string past = std::to_string(Tarvessa_Mirelow::StageList::Of("assets").last() + 1);
  stagereplay::Outcome refused = stagereplay::Play(Write("Stage" + past + ".solve", solve), dir);
  EXPECT_NE(stagereplay::Report(refused).find("tarvessa-play: --stage wants a stage number from 1 to " + last +
                                              ", not " + past + "\n"),
            std::string::npos)
      << stagereplay::Report(refused);
}

TEST_F(StageReplayTest, ForgettingARunLeavesTheProcessAsANewOneIs) {
  {
    app::RunOptions o;
    o.scenes = {"MainScene"};
    o.data = dir;
    o.stage = 2;
    app::Session session(o);
    ASSERT_EQ(session.exitCode(), 0);
    ASSERT_TRUE(session.Frames(3));
    ASSERT_NE(Tarvessa_Mirelow::MainSystem::Instance(), nullptr);
    engine::Input::acceleration();
    engine::Input::AskForMultiTouch();
    Tarvessa_Mirelow::Login::user = engine::CloudUser{"player-1", "Someone"};
  }
  ASSERT_TRUE(app::ForgetLastRun());
  EXPECT_FALSE(Tarvessa_Mirelow::Login::user.has_value());
  EXPECT_FALSE(engine::Input::accelerationWasRead());
  EXPECT_FALSE(engine::Input::multiTouchWasAsked());
  engine::World world;
  // Handles count from the start again, and the registry is made anew in this world.
  EXPECT_EQ(world.persistentScene()->CreateObject("First")->GetHandle().index, 1u);
  EXPECT_NE(Tarvessa_Mirelow::MainSystem::Instance(), nullptr);
  // While objects live the table is left alone.
  EXPECT_FALSE(app::ForgetLastRun());
}

}  // namespace
