// The routing triggers: what each operation fires, in which order, and what a
// callback that re-enters the same trigger leads to.
#include <gtest/gtest.h>

#include <string>

#include "triggers/AbleEventTrigger.h"
#include "triggers/BoolEventTrigger.h"
#include "triggers/CountEventTrigger.h"
#include "triggers/DelayEventTrigger.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using triggertest::Lines;

// A counter that notes every Active it receives: shows which override runs.
class NotingCounter : public CountEventTrigger {
 public:
  // Static, so a single count is shared by all instances and outlives the scenes they are loaded
  // in. The fixture has to set it back to 0, or a later test would start from an earlier test's
  // total.
  static inline int actives = 0;
  // Counts first and then hands on to the base Active, so a NotingCounter still does what a
  // CountEventTrigger does. Without the second step the scene would behave differently from one
  // using the plain type.
  void Active() override {
    ++actives;
    CountEventTrigger::Active();
  }
  // Naming the base here is what ties the type to CountEventTrigger: the scene below sets
  // maxTouchNumber on a NotingCounter, and a binding finds it as a BaseEventTrigger.
  static void Reflect(engine::Reflector<NotingCounter>& r) { r.Base<CountEventTrigger>(); }
};

class BasicTriggersTest : public triggertest::TriggerTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the type is registered before a test loads a
  // scene that names it, and the count starts at 0.
  BasicTriggersTest() {
    engine::TypeRegistry::Get().Register<NotingCounter>();
    NotingCounter::actives = 0;
  }
};

TEST_F(BasicTriggersTest, ActiveAndFinishReachTheMostDerivedOverride) {
  Load(R"({"objects": [
    {"name": "Relay", "components": [{"type": "BaseEventTrigger",
      "activeEvent": [{"target": "Counter", "component": "BaseEventTrigger", "method": "Active"}],
      "finishEvent": [{"target": "Wait", "component": "BaseEventTrigger", "method": "Active"}]}]},
    {"name": "Counter", "components": [{"type": "NotingCounter", "maxTouchNumber": 2}]},
    {"name": "Wait", "components": [{"type": "DelayEventTrigger"}]}]})");
  auto* relay = Get<BaseEventTrigger>("Relay");
  auto* counter = Get<NotingCounter>("Counter");
  // Through a binding written against the base.
  relay->Active();
  // Relay's binding asks for a BaseEventTrigger on Counter, yet the count shows that
  // NotingCounter's override ran.
  EXPECT_EQ(NotingCounter::actives, 1);
  // From the trigger's own operation (the threshold reached).
  counter->TouchCountUp();
  // With maxTouchNumber 2 the first up stays below the threshold and this second one reaches it,
  // so the trigger calls its own Active and the total goes from 1 to 2.
  counter->TouchCountUp();
  EXPECT_EQ(NotingCounter::actives, 2);
  // Through a base pointer: the delay's own Active starts its wait.
  relay->Finish();
  // Reading the events also clears them, which drops those of Relay and Counter and leaves just
  // what the next frame adds.
  Events();
  Frames(1);
  // Wait sets no delayTime, so its wait is over on the first frame after Active. A call that
  // stopped at the base Active would start no wait and give no finishEvent.
  EXPECT_EQ(Events(), (Lines{"1 Wait:DelayEventTrigger.finishEvent"}));
}

TEST_F(BasicTriggersTest, AbleTurnsEnableAndDisableIntoEvents) {
  Load(R"({"objects": [
    {"name": "Lamp", "components": [{"type": "AbleEventTrigger"}]},
    {"name": "Off", "components": [{"type": "AbleEventTrigger", "enabled": false}]}]})");
  // No frame has run yet, hence the number 0: Lamp fires while the scene loads, and Off stays
  // silent because it is loaded disabled.
  EXPECT_EQ(Events(), (Lines{"0 Lamp:AbleEventTrigger.activeEvent"}));
  engine::GameObject* lamp = world.FindScene("Test")->Find("Lamp");
  // This switches the whole object, while the call on Off below switches just the component. Both
  // routes lead to the same events.
  lamp->SetActive(false);
  lamp->SetActive(true);
  Get<AbleEventTrigger>("Off")->SetEnabled(true);
  EXPECT_EQ(Events(), (Lines{"0 Lamp:AbleEventTrigger.finishEvent", "0 Lamp:AbleEventTrigger.activeEvent",
                             "0 Off:AbleEventTrigger.activeEvent"}));
}

TEST_F(BasicTriggersTest, BoolToggles) {
  struct Case {
    const char* what;
    const char* activeEvent;  // bindings of the toggle's own activeEvent
    const char* ops;          // i: Input, a: Active, f: Finish
    Lines events;
  };
  // In "afi" the calls to Active and Finish fire their events but leave the flag off, so the Input
  // that follows turns it on and gives activeEvent, not finishEvent.
  const Case cases[] = {
      {"three inputs alternate", "[]", "iii", {"activeEvent", "finishEvent", "activeEvent"}},
      {"direct calls leave the flag", "[]", "afi", {"activeEvent", "finishEvent", "activeEvent"}},
      // The flag is on before activeEvent fires, so the nested Input turns it off.
      {"activeEvent calling Input sees the new state",
       R"([{"target": "Toggle", "component": "BoolEventTrigger", "method": "Input"}])", "ii",
       {"activeEvent", "finishEvent", "activeEvent", "finishEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(std::string(R"({"objects": [{"name": "Toggle", "components": [{"type": "BoolEventTrigger",
      "activeEvent": )") + c.activeEvent + "}]}]}");
    auto* toggle = Get<BoolEventTrigger>("Toggle");
    for (const char* op = c.ops; *op; ++op) {
      if (*op == 'i') toggle->Input();
      if (*op == 'a') toggle->Active();
      if (*op == 'f') toggle->Finish();
    }
    Lines got;
    // Keeps what follows the last dot: "0 Toggle:BoolEventTrigger.activeEvent" becomes
    // "activeEvent".
    for (const std::string& e : Events()) got.push_back(e.substr(e.rfind('.') + 1));
    EXPECT_EQ(got, c.events);
    // The next case loads a scene of the same name. The unload is asynchronous, so a frame is run
    // to let it complete first.
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(BasicTriggersTest, CountThresholdsAndLogLines) {
  struct Case {
    const char* what;
    int maxTouchNumber;
    const char* maxTouchEvent;  // bindings
    const char* ops;            // u: TouchCountUp, d: TouchCountDown, i: Initialize
    Lines events;               // m: maxTouchEvent, a: activeEvent, f: finishEvent
    Lines counts;               // the counts the log lines carry
  };
  const char* reset = R"([{"target": "Counter", "component": "CountEventTrigger", "method": "Initialize"}])";
  // finishEvent belongs to a down that finds the count already at 0, not to the one that reaches
  // it. In the first case four ups give 4, four downs lead to 0 without an event, and the fifth
  // down fires the single "f" and logs 0 again.
  const Case cases[] = {
      {"threshold 3 then beyond, down to zero and below", 3, "[]", "uuuuddddd",
       {"m", "a", "m", "a", "f"}, {"1", "2", "3", "4", "3", "2", "1", "0", "0"}},
      {"default threshold: the first up fires", 1, "[]", "u", {"m", "a"}, {"1"}},
      {"threshold 0 or below: the first up fires", -2, "[]", "u", {"m", "a"}, {"1"}},
      {"every down at zero fires", 2, "[]", "dd", {"f", "f"}, {"0", "0"}},
      {"Initialize resets without events or log", 3, "[]", "uuiuu", {}, {"1", "2", "1", "2"}},
      // The log line is written after the events, so it shows the reset.
      {"maxTouchEvent resetting the count", 2, reset, "uuuu", {"m", "a", "m", "a"}, {"1", "0", "1", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(std::string(R"({"objects": [{"name": "Counter", "components": [{"type": "CountEventTrigger",
      "maxTouchNumber": )") + std::to_string(c.maxTouchNumber) + R"(, "maxTouchEvent": )" + c.maxTouchEvent + "}]}]}");
    auto* counter = Get<CountEventTrigger>("Counter");
    for (const char* op = c.ops; *op; ++op) {
      if (*op == 'u') counter->TouchCountUp();
      if (*op == 'd') counter->TouchCountDown();
      if (*op == 'i') counter->Initialize();
    }
    Lines events;
    // The first letter after the dot is enough, as maxTouchEvent, activeEvent and finishEvent all
    // start differently.
    for (const std::string& e : Events()) events.push_back(e.substr(e.find('.') + 1, 1));
    EXPECT_EQ(events, c.events);
    Lines counts;
    for (const std::string& m : Messages()) {
      // rfind with position 0 tests for a prefix. That prefix is 23 characters long, which is
      // where substr below cuts, and the assert stops the test before a shorter line could make
      // substr throw.
      ASSERT_EQ(m.rfind("log Test/Counter count ", 0), 0u) << m;
      counts.push_back(m.substr(23));
    }
    EXPECT_EQ(counts, c.counts);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(BasicTriggersTest, DelayWaitsWholeFrames) {
  struct Case {
    const char* what;
    float delayTime;
    float dt;
    const char* finishEvent;  // bindings
    const char* script;       // one letter per frame, acted on before it: a Active, f Finish, x disable, e enable, . nothing
    Lines events;             // "FRAME a|f"
  };
  const char* again = R"([{"target": "Wait", "component": "DelayEventTrigger", "method": "Active"}])";
  // A wait ends on the first frame whose summed time is greater than delayTime. With 0.5 and
  // frames of 0.25 the sums are 0.25, 0.5 and 0.75, so frame 3 ends it. In the disabled case
  // frames 1 and 2 reach 0.5, frames 3 and 4 add nothing, and frame 5 goes past.
  const Case cases[] = {
      {"exactly the wait does not end it; the next frame does", 0.5f, 0.25f, "[]", "a...", {"0 a", "3 f"}},
      {"no wait: the first frame after Active", 0, 0.25f, "[]", "a..", {"0 a", "1 f"}},
      {"a negative wait behaves like none", -1, 0.25f, "[]", "a..", {"0 a", "1 f"}},
      {"Active during a wait restarts it", 0.5f, 0.25f, "[]", "a.a...", {"0 a", "2 a", "5 f"}},
      {"Finish from outside fires and the wait goes on", 0.5f, 0.25f, "[]", "a.f..", {"0 a", "2 f", "3 f"}},
      {"a disabled wait does not advance", 0.5f, 0.25f, "[]", "a.x.e..", {"0 a", "5 f"}},
      {"finishEvent calling Active waits again", 0.25f, 0.1f, again, "a......",
       {"0 a", "3 f", "3 a", "6 f", "6 a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // std::to_string writes a float with six decimals, so 0.5 goes into the scene as 0.500000,
    // which is still a valid JSON number.
    Load(std::string(R"({"objects": [{"name": "Wait", "components": [{"type": "DelayEventTrigger",
      "delayTime": )") + std::to_string(c.delayTime) + R"(, "finishEvent": )" + c.finishEvent + "}]}]}");
    Frames(1, c.dt);  // Start, then frame numbers count from here
    // Calls made between frames are recorded under the number of the last frame run, so an Active
    // before the first scripted frame shows up as frame 0.
    int first = world.time().frameCount;
    auto* wait = Get<DelayEventTrigger>("Wait");
    for (const char* step = c.script; *step; ++step) {
      if (*step == 'a') wait->Active();
      if (*step == 'f') wait->Finish();
      if (*step == 'x') wait->SetEnabled(false);
      if (*step == 'e') wait->SetEnabled(true);
      Frames(1, c.dt);
    }
    Lines got;
    for (const std::string& e : Events()) {
      // stoi stops at the space after the leading frame number, so the rest of the event line does
      // no harm.
      int frame = std::stoi(e) - first;
      got.push_back(std::to_string(frame) + " " + e.substr(e.find('.') + 1, 1));
    }
    EXPECT_EQ(got, c.events);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(BasicTriggersTest, StartActiveFiresOnceBeforeTheFirstFrame) {
  Load(R"({"objects": [
    {"name": "Go", "components": [{"type": "StartActiveEventTrigger",
      "activeEvent": [{"target": "Wait", "component": "DelayEventTrigger", "method": "Active"}]}]},
    {"name": "Wait", "components": [{"type": "DelayEventTrigger", "delayTime": 0.02}]}]})");
  // Loading alone fires nothing; the trigger waits for the first frame to start.
  EXPECT_EQ(Events(), Lines{});
  Frames(4);
  // Wait's activeEvent has the same frame number as Go's, since the binding is called while Go
  // fires. The frames after that would show a second start event if there were one.
  EXPECT_EQ(Events(), (Lines{"1 Go:StartActiveEventTrigger.activeEvent", "1 Wait:DelayEventTrigger.activeEvent",
                             "2 Wait:DelayEventTrigger.finishEvent"}));
}

}  // namespace
