// The hint controller: costs, one record save per change made before the display
// changes, the light and its blinking, saturation, and a skip refused while the
// switch of an earlier skip is still loading.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "flow/StageSwitch.h"
#include "support/StageFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using stagetest::Lines;
using stagetest::TallyCall;

class HintCheckHelperTest : public stagetest::StageTest {
 protected:
  std::string Events() {
    return ", \"failEvent\": " + TallyCall("NoHints") + ", \"hintEvent\": " + TallyCall("Hinted") +
           ", \"skipEvent\": " + TallyCall("Skipped");
  }
  void LoadWithTallies(int hints) {
    LoadMain(Events(), hints);
  }
  std::string Lit() { return Enabled("Canvas/HintOn") ? (Enabled("Canvas/HintOff") ? "both" : "on") : (Enabled("Canvas/HintOff") ? "off" : "none"); }
};


TEST_F(HintCheckHelperTest, SpendingAndAddingFromThreeOneAndZero) {
  struct Case {
    const char* what;
    int hints;
    const char* ops;  // h: HintActive, s: SkipActive, p: HintPlus(1)
    Lines fired;
    int count;
    const char* shown;
    const char* lit;
    int saves;
  };
  const Case cases[] = {
      {"3: hint, skip, then too few", 3, "hss", {"Hinted", "Skipped", "NoHints"}, 0, "0", "off", 2},
      {"3: a bought hint opens again for free", 3, "hhh", {"Hinted", "Hinted", "Hinted"}, 2, "2", "on", 1},
      {"1: skip refused, hint spends the last", 1, "sh", {"NoHints", "Hinted"}, 0, "0", "off", 1},
      {"0: plus one lights the button", 0, "p", {}, 1, "1", "on", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saves = 0;
    LoadWithTallies(c.hints);
    EXPECT_EQ(TextOf("Canvas/HintCount"), std::to_string(c.hints));  // shown once before the first frame
    for (const char* op = c.ops; *op; ++op) {
      if (*op == 'h') Hints()->HintActive();
      if (*op == 's') Hints()->SkipActive();
      if (*op == 'p') Hints()->HintPlus(1);
    }
    EXPECT_EQ(Take(), c.fired);
    EXPECT_EQ(Data()->hint, c.count);
    EXPECT_EQ(TextOf("Canvas/HintCount"), c.shown);
    EXPECT_EQ(Lit(), c.lit);
    EXPECT_EQ(saves, c.saves);
    world.UnloadSceneAsync("MainScene");
    Frames(1);
  }
}

TEST_F(HintCheckHelperTest, EachChangeSavesOnceBeforeTheDisplayChanges) {
  LoadWithTallies(3);
  savedTexts.clear();
  Hints()->HintActive();
  Hints()->HintPlus(2);
  Hints()->SkipActive();
  Hints()->SkipActive();  // 2 left after this one... then 0
  Hints()->HintActive();  // refused: no save
  EXPECT_EQ(saves, 4);
  // What the count showed when each save ran: the value from before the change.
  EXPECT_EQ(savedTexts, (Lines{"3", "2", "4", "2"}));
  EXPECT_EQ(TextOf("Canvas/HintCount"), "0");
}

TEST_F(HintCheckHelperTest, TheCountSaturatesInsteadOfOverflowing) {
  LoadWithTallies(INT32_MAX - 1);
  Hints()->HintPlus(5);
  EXPECT_EQ(Data()->hint, INT32_MAX);
  Hints()->HintPlus(INT32_MIN);
  Hints()->HintPlus(INT32_MIN);
  EXPECT_EQ(Data()->hint, INT32_MIN);
  EXPECT_EQ(TextOf("Canvas/HintCount"), std::to_string(INT32_MIN));
  EXPECT_EQ(Lit(), "off");
}

TEST_F(HintCheckHelperTest, BlinkSwapsTheImagesEveryThirteenFramesUntilFinished) {
  LoadWithTallies(1);
  Hints()->HintEffectActive();
  Lines seen;
  std::string last = Lit();
  int since = 0;
  std::vector<int> gaps;
  for (int f = 0; f < 13 * 4; ++f) {
    Frames(1);
    ++since;
    if (Lit() != last) {
      gaps.push_back(since);
      seen.push_back(Lit());
      since = 0;
      last = Lit();
    }
  }
  EXPECT_EQ(gaps, (std::vector<int>{13, 13, 13, 13}));
  EXPECT_EQ(seen, (Lines{"off", "on", "off", "on"}));
  // Spending the last hint does not stop the blinking: the next swap lights it again.
  Hints()->HintActive();
  EXPECT_EQ(Lit(), "off");
  Frames(13);
  EXPECT_EQ(Lit(), "on");
  Hints()->HintEffectFinish();
  EXPECT_EQ(Lit(), "off");
  Frames(40);
  EXPECT_EQ(Lit(), "off");
  EXPECT_FALSE(Hints()->GetIsShining());
  // With no hints the light never starts.
  Hints()->HintEffectActive();
  EXPECT_FALSE(Hints()->GetIsShining());
}

TEST_F(HintCheckHelperTest, StartingTheBlinkAgainRestartsTheIntervalOnly) {
  LoadWithTallies(2);
  Hints()->HintEffectActive();
  Frames(10);
  Hints()->HintEffectActive();
  EXPECT_EQ(Lit(), "on");
  Frames(12);
  EXPECT_EQ(Lit(), "on");
  Frames(1);
  EXPECT_EQ(Lit(), "off");
}

// Bound to skipEvent: starts a stage switch, as the stage loader does.
class SwitchStarter : public engine::Component {
 public:
  void Switch() { engine::World::Current()->LoadScene("LoadA", engine::LoadMode::Additive); }
  static void Reflect(engine::Reflector<SwitchStarter>& r) { r.Method("Switch", &SwitchStarter::Switch); }
};

TEST_F(HintCheckHelperTest, ASecondSkipWhileTheFirstSwitchLoadsIsRefusedAndCostsNothing) {
  engine::TypeRegistry::Get().Register<SwitchStarter>();
  LoadMain(R"(, "skipEvent": [{"target": "Switcher", "component": "SwitchStarter", "method": "Switch"},
                              {"target": "Skipped", "component": "Tally", "method": "Up"}])",
           6, R"({"name": "Switcher", "components": [{"type": "SwitchStarter"}]},)");
  Hints()->SkipActive();
  Hints()->SkipActive();
  EXPECT_EQ(Data()->hint, 4);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Take(), Lines{"Skipped"});
  Frames(1);  // the load runs
  Hints()->SkipActive();
  EXPECT_EQ(Data()->hint, 2);
  EXPECT_EQ(Take(), Lines{"Skipped"});
}

// A hint bought on a stage opens again for free while the player stays on it (a
// retry included); the next stage's hint, or the same stage after leaving it, costs one.
TEST_F(HintCheckHelperTest, ABoughtHintOpensAgainForFreeUntilThePlayerLeavesTheStage) {
  LoadWithTallies(3);
  auto* stages = StageSwitch::Get();
  auto enter = [&](int stage) {
    Data()->currentStage = stage;
    stages->LoadStage(stage);
    Frames(1);
    Take();  // whatever the stage's own scene does
  };
  struct Step {
    const char* what;
    int stage;  // entered before the hint is asked for; 0: stays
    int hintsAfter;
  };
  const Step steps[] = {
      {"bought on stage 6", 6, 2},       {"reopened on stage 6", 0, 2}, {"after a retry of stage 6", 6, 2},
      {"on the next stage", 7, 1},       {"reopened on stage 7", 0, 1}, {"back on stage 6", 6, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.stage) enter(step.stage);
    Hints()->HintActive();
    EXPECT_EQ(Take(), Lines{"Hinted"});
    EXPECT_EQ(Data()->hint, step.hintsAfter);
  }
  EXPECT_EQ(saves, 3);  // one for each hint paid
  Messages();
}

TEST_F(HintCheckHelperTest, WithNoRecordComponentTheChangeStillHappensAfterOneLine) {
  LoadWithTallies(3);
  MainSystem::Instance()->DatabaseManager()->SignupDatabase(nullptr);
  Messages();
  Hints()->HintActive();
  EXPECT_EQ(Data()->hint, 2);
  EXPECT_EQ(TextOf("Canvas/HintCount"), "2");
  EXPECT_EQ(Take(), Lines{"Hinted"});
  EXPECT_EQ(Messages(), (Lines{"error MainScene/Main:HintCheckHelper: no record component registered to save the player's record"}));
}

}  // namespace
