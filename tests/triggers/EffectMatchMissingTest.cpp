// What scene data must supply to the setters, effects and matching triggers
// but left out: at run time one error line naming object and field, and the
// chain of events goes on; the lint check reports each one where it sits.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/FieldCheck.h"
#include "triggers/ButtonLight.h"
#include "triggers/CheckTriggerScene.h"
#include "triggers/TeleportObject.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using triggertest::Lines;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class EffectMatchMissingTest : public triggertest::TriggerTest {};

// A StartActiveEventTrigger calling `method` of `type` on Box before the first frame.
std::string Starter(const char* type, const char* method) {
  // The result is one complete component object, ready to be placed in a components list. The
  // target is fixed, so it works just in scenes that have an object called Box carrying the given
  // type.
  return std::string(R"({"type": "StartActiveEventTrigger", "activeEvent": [{"target": "Box", "component": ")") + type +
         R"(", "method": ")" + method + R"("}]})";
}

TEST_F(EffectMatchMissingTest, OneErrorLineAndTheChainGoesOn) {
  struct Case {
    const char* what;
    std::string components;
    const char* message;  // after "error ", before ": "
    Lines events;         // of the trigger under test
  };
  // A run of fields without braces, to be spliced into a component. At 1/8 s frames and
  // performanceTime 1 the progress is 0.125, 0.25, 0.375, so the last key at 0.25 is passed on the
  // third frame, well within the frames run below.
  const std::string curve = R"("animationCurve": {"keys": [[0, 1], [0.25, 1]]}, "performanceTime": 1)";
  // The events differ by type because the missing reference does not stop the timing. Scale, and
  // glow with oneMore, still reach their finishEvent, while blink repeats until Finish is called
  // and so shows activeEvent alone.
  const Case cases[] = {
      {"text without a target", R"({"type": "TextChangeEventTrigger"}, )" + Starter("TextChangeEventTrigger", "RemoveText"),
       "Test/Box:TextChangeEventTrigger.targetText: not set", {"finishEvent"}},
      {"animation without one", R"({"type": "AnimationEventTrigger", "startAnimation": true})",
       "Test/Box:AnimationEventTrigger.thisAnimation: not set", {"activeEvent"}},
      {"scale without a target", R"({"type": "ScaleEventTrigger", "startActive": true, )" + curve + "}",
       "Test/Box:ScaleEventTrigger.targetTransform: not set", {"activeEvent", "finishEvent"}},
      {"glow without a sprite", R"({"type": "OutlineEventTrigger", "startActive": true, "oneMore": true, )" + curve + "}",
       "Test/Box:OutlineEventTrigger.outlineEffect: not set", {"activeEvent", "finishEvent"}},
      {"blink without a text", R"({"type": "TextOutlineEventTrigger", "startActive": true, )" + curve + "}",
       "Test/Box:TextOutlineEventTrigger.outlineEffect: not set", {"activeEvent"}},
      {"scale without a curve", R"({"type": "ScaleEventTrigger", "targetTransform": "Box", "startActive": true})",
       "Test/Box:ScaleEventTrigger.animationCurve: not set", {"activeEvent", "finishEvent"}},
      {"fade without an image", R"({"type": "FadeEffectEventTrigger", "speed": 4}, )" +
                                    Starter("FadeEffectEventTrigger", "ActiveFadeOut"),
       "Test/Box:FadeEffectEventTrigger.fadeImage: not set",
       {"activeEvent", "fadeOutActiceEvent", "finishEvent", "fadeOutFinishEvent"}},
      {"flip-book without sprites", R"({"type": "Image"}, {"type": "ImageEffect", "thisImage": "Box"})",
       "Test/Box:ImageEffect.changeSprite: not set", {}},
      {"sprite flip-book without sprites", R"({"type": "SpriteRenderer"}, {"type": "SpriteEffect", "thisSprite": "Box"})",
       "Test/Box:SpriteEffect.changeSprite: not set", {}},
      {"light chain without lights", R"({"type": "ButtonLight"}, )" + Starter("ButtonLight", "Active"),
       "Test/Box:ButtonLight.onButtons: not set", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(R"({"objects": [{"name": "Box", "components": [)" + c.components + "]}]}");
    // Twelve frames make 1.5 s, enough for the pulses and the fade to end and for a flip-book to
    // come round to several changes. An error written on each use would therefore appear more than
    // once.
    Frames(12, 0.125f);
    Lines events;
    for (const std::string& e : Events()) {
      // Drops the events of the helper trigger that Starter adds, which carry its type name. The
      // match is case-sensitive, and what remains is cut down to the event name after the last
      // dot.
      if (e.find("StartActive") == std::string::npos) events.push_back(e.substr(e.rfind('.') + 1));
    }
    EXPECT_EQ(events, c.events);
    // Compares the whole list, so a repeated line or an additional message fails the case as well
    // as a wrong text.
    EXPECT_EQ(Messages(), Lines{std::string("error ") + c.message});
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(EffectMatchMissingTest, LightChainSkipsADestroyedLight) {
  Load(R"({"objects": [{"name": "Box", "components": [{"type": "ButtonLight", "onButtons": ["L1", "L2"]}]},
    {"name": "L1", "active": false}, {"name": "L2", "active": false}]})");
  Frames(1, 0.25f);
  // L1 is destroyed after the scene has resolved its references, so the list still has two entries
  // and the first now points at a dead object. The frame that follows lets the destruction take
  // effect.
  engine::Destroy(world.FindScene("Test")->Find("L1"));
  Frames(1, 0.25f);
  // Throws away what was recorded so far, so that the count of events below covers the chain
  // alone.
  Events();
  world.FindScene("Test")->Find("Box")->GetComponent<ButtonLight>()->Active();
  // A step needs more than 0.5 s, which frames of 0.25 s pass on the third. Switching two lights
  // on and off is four steps, so twelve frames cover the chain.
  Frames(12, 0.25f);
  // L2 would also be off if the chain had stopped at the gap, so this check needs the finishEvent
  // below, which shows that the chain got to its end.
  EXPECT_FALSE(world.FindScene("Test")->Find("L2")->activeSelf());
  Lines events = Events();
  // An assert, not an expect, because the next line reads the first element.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("Box:ButtonLight.finishEvent"), std::string::npos);
  // The index is the light's place in the scene's list, and there is one line although the chain
  // has both an on step and an off step for that entry.
  EXPECT_EQ(Messages(), Lines{"error Test/Box:ButtonLight.onButtons[0]: not set"});
}

TEST_F(EffectMatchMissingTest, TeleportObjectWithoutATarget) {
  Load(R"({"objects": [{"name": "Letter", "components": [{"type": "TeleportObject"}]}]})");
  Get<TeleportObject>("Letter")->SetTransform({1, 2, 0});
  // The same call again: the single message expected below shows that the missing target is
  // reported once, not per call.
  Get<TeleportObject>("Letter")->SetTransform({1, 2, 0});
  // Letter itself stays at 0 and is not moved in place of the missing target.
  EXPECT_EQ(At("Letter")->position().x, 0.0f);
  EXPECT_EQ(Messages(), Lines{"error Test/Letter:TeleportObject.targetTransform: not set"});
}

TEST_F(EffectMatchMissingTest, LintCheckPointsAtEachProblem) {
  // The third component of Fx has a target and a curve with a key, and leaves out performanceTime.
  // It does not appear in the expected list, so leaving that field out is accepted, whereas the
  // explicit 0 in the first component is reported.
  const char* scene = R"({"objects": [
    {"name": "Clock", "components": [{"type": "TextChangeEventTrigger"}, {"type": "AnimationEventTrigger"}, {"type": "Text"}]},
    {"name": "Fx", "components": [
      {"type": "ScaleEventTrigger", "animationCurve": {"keys": []}, "performanceTime": 0},
      {"type": "OutlineEventTrigger", "performanceTime": 1},
      {"type": "TextOutlineEventTrigger", "outlineEffect": "Clock", "animationCurve": {"keys": [[0, 1]]}},
      {"type": "FadeEffectEventTrigger", "speed": -1},
      {"type": "ImageEffect", "changeSprite": []},
      {"type": "SpriteEffect"},
      {"type": "ButtonLight", "onButtons": []}]},
    {"name": "Gap", "components": [{"type": "MatchCountEventTrigger", "count": 2},
                                   {"type": "MatchCountEventTrigger", "count": 3}]},
    {"name": "Letter", "components": [{"type": "TeleportObject"}]},
    {"name": "Domino", "components": [{"type": "BaseEventTrigger",
      "activeEvent": [{"target": "Gap", "component": "MatchCountEventTrigger", "method": "CountUp", "arg": 1},
                      {"target": "Gap", "component": "MatchCountEventTrigger", "method": "CountUp", "arg": 2},
                      {"target": "Gap", "component": "MatchCountEventTrigger", "index": 1, "method": "CountUp", "arg": 2},
                      {"target": "Gap", "component": "MatchCountEventTrigger", "index": 1, "method": "CountUp", "arg": 3}],
      "finishEvent": [{"target": "Gap", "component": "MatchCountEventTrigger", "method": "CountDown", "arg": -1}]}]}]})";
  std::vector<std::string> problems;
  auto data = engine::ParseScene(scene, "Stage9", "assets/scenes/Stage9.json", false, {}, &problems);
  // Parsing must accept the scene: an unset field is no parse error, and the two checks below are
  // what find it.
  ASSERT_EQ(problems, Lines{});
  Lines out;
  // Both checks append to the same list, and the comparison at the end is sensitive to order, so
  // swapping the calls can change the result.
  engine::CheckFieldNeeds(*data, out);
  CheckTriggerScene(*data, out);
  // Valid flag indexes run from 0 to count - 1. On the first trigger of Gap, with count 2, arg 1
  // passes while 2 and -1 are reported. The bindings with "index": 1 mean the second trigger, with
  // count 3, where 2 passes and 3 is reported.
  const Lines want = {
      "/objects/0/components/0/targetText: not set",
      "/objects/0/components/1/thisAnimation: not set",
      "/objects/1/components/0/targetTransform: not set",
      "/objects/1/components/0/animationCurve/keys: empty",
      "/objects/1/components/0/performanceTime: must be greater than 0",
      "/objects/1/components/1/outlineEffect: not set",
      "/objects/1/components/1/animationCurve: not set",
      "/objects/1/components/3/fadeImage: not set",
      "/objects/1/components/3/speed: must be greater than 0",
      "/objects/1/components/4/changeSprite: empty",
      "/objects/1/components/5/changeSprite: not set",
      "/objects/1/components/6/onButtons: empty",
      "/objects/3/components/0/targetTransform: not set",
      "/objects/4/components/0/activeEvent/1/arg: index 2 is outside the 2 flags of Gap (MatchCountEventTrigger count)",
      "/objects/4/components/0/activeEvent/3/arg: index 3 is outside the 3 flags of Gap (MatchCountEventTrigger count)",
      "/objects/4/components/0/finishEvent/0/arg: index -1 is outside the 2 flags of Gap (MatchCountEventTrigger count)",
  };
  Lines prefixed;
  // The prefix is the path given to ParseScene, so a problem can be traced to its file as well as
  // to its place in it.
  for (const std::string& w : want) prefixed.push_back("assets/scenes/Stage9.json: " + w);
  EXPECT_EQ(out, prefixed);
}

}  // namespace
