// The triggers that set something: a text, a colour, an animation. What each
// writes, what it fires, and in which order, seen by callbacks that re-enter.
#include <gtest/gtest.h>

#include <string>

#include "platform/view/Animation.h"
#include "platform/view/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "triggers/AnimationEventTrigger.h"
#include "triggers/ColorChangeEventTrigger.h"
#include "triggers/TextChangeEventTrigger.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using triggertest::Lines;

class SetterTriggersTest : public triggertest::TriggerTest {
 protected:
  // Events since the last look, without their frame numbers.
  Lines Fired() {
    Lines out;
    // Cuts at the first space, which ends the frame number; object, component and event stay,
    // because some cases have two triggers firing.
    for (const std::string& e : Events()) out.push_back(e.substr(e.find(' ') + 1));
    return out;
  }
  // Ends a case: one frame lets the asynchronous unload run, and reading the messages discards
  // them so the next case starts with an empty log.
  void Unload() {
    world.UnloadSceneAsync("Test");
    Frames(1);
    Messages();
  }
};

TEST_F(SetterTriggersTest, TextIsWrittenBeforeTheEventFires) {
  struct Case {
    const char* what;
    const char* bindings;  // more fields of the trigger
    const char* ops;       // c: ChangeText("7"), r: RemoveText
    const char* text;      // the text after
    Lines events;
  };
  // Bindings that call back into Clock's own trigger while it is still firing. A case binds one of
  // the two events, so the nested call fires the other, unbound event and the recursion ends
  // there.
  const std::string remove = R"([{"target": "Clock", "component": "TextChangeEventTrigger", "method": "RemoveText"}])";
  const std::string change =
      R"([{"target": "Clock", "component": "TextChangeEventTrigger", "method": "ChangeText", "arg": "again"}])";
  // Targets a different trigger and text, so Clock must keep its "7" while Echo's event follows
  // its own.
  const std::string echo = R"([{"target": "Echo", "component": "TextChangeEventTrigger", "method": "ChangeText",
                                "arg": "x"}])";
  const Case cases[] = {
      {"set", "", "c", "7", {"Clock:TextChangeEventTrigger.activeEvent"}},
      {"clear", "", "cr", "", {"Clock:TextChangeEventTrigger.activeEvent", "Clock:TextChangeEventTrigger.finishEvent"}},
      {"clearing an empty text still fires", "", "rr", "",
       {"Clock:TextChangeEventTrigger.finishEvent", "Clock:TextChangeEventTrigger.finishEvent"}},
      // activeEvent clearing the same text: the set came first, so the clear wins.
      {"set, then a callback clears", R"(, "activeEvent": )" "" "REMOVE", "c", "",
       {"Clock:TextChangeEventTrigger.activeEvent", "Clock:TextChangeEventTrigger.finishEvent"}},
      {"clear, then a callback sets", R"(, "finishEvent": )" "" "CHANGE", "r", "again",
       {"Clock:TextChangeEventTrigger.finishEvent", "Clock:TextChangeEventTrigger.activeEvent"}},
      {"a second trigger on another text", R"(, "activeEvent": )" "" "ECHO", "c", "7",
       {"Clock:TextChangeEventTrigger.activeEvent", "Echo:TextChangeEventTrigger.activeEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string more = c.bindings;
    // The table holds upper-case placeholders that are swapped for the binding lists here. The
    // search is case-sensitive, so method names such as RemoveText inside an inserted list are not
    // taken for placeholders. A case without a placeholder passes through unchanged.
    for (auto [key, value] : {std::pair{"REMOVE", remove}, {"CHANGE", change}, {"ECHO", echo}}) {
      if (size_t at = more.find(key); at != std::string::npos) more.replace(at, std::string(key).size(), value);
    }
    Load(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Text", "text": "05"},
        {"type": "TextChangeEventTrigger", "targetText": "Clock")" + more + R"(}]},
      {"name": "Echo", "components": [{"type": "Text"}, {"type": "TextChangeEventTrigger", "targetText": "Echo"}]}]})");
    auto* trigger = Get<TextChangeEventTrigger>("Clock");
    for (const char* op = c.ops; *op; ++op) {
      if (*op == 'c') trigger->ChangeText("7");
      if (*op == 'r') trigger->RemoveText();
    }
    // Checked after the whole op string: "cr" writes "7" and then clears it, leaving "". In the
    // case where a clear calls back into a set, "" is written first and "again" second; writing
    // after the event would leave "".
    EXPECT_EQ(Get<engine::Text>("Clock")->text, c.text);
    EXPECT_EQ(Fired(), c.events);
    Unload();
  }
}

TEST_F(SetterTriggersTest, ChangeTextTakesItsValueFromTheBinding) {
  Load(R"({"objects": [
    {"name": "Button", "components": [{"type": "BaseEventTrigger", "activeEvent": [
      {"target": "Clock", "component": "TextChangeEventTrigger", "method": "ChangeText", "arg": "I said don't!"}]}]},
    {"name": "Clock", "components": [{"type": "Text", "text": "05"},
      {"type": "TextChangeEventTrigger", "targetText": "Clock"}]}]})");
  // Active fires activeEvent, and the binding's arg becomes the parameter of ChangeText. The quote
  // mark and spaces must arrive unchanged in place of "05".
  Get<BaseEventTrigger>("Button")->Active();
  EXPECT_EQ(Get<engine::Text>("Clock")->text, "I said don't!");
}

TEST_F(SetterTriggersTest, ColorGoesToWhicheverTargetsAreSet) {
  // Must equal the colours written in the scene below, since an untouched target is compared with
  // it; likewise, the next constant must equal the trigger's r, g, b and a.
  const engine::Color start{0.1f, 0.2f, 0.3f, 0.4f};
  const engine::Color set{1, 0.9f, 0.4f, 1};
  struct Case {
    const char* what;
    // Pasted in front of "r", so a non-empty value needs its trailing comma; the empty one still
    // leaves valid JSON.
    const char* targets;
    engine::Color image, sprite;
  };
  const Case cases[] = {
      {"both", R"("targetImage": "Tint", "targetSprite": "Bulb",)", set, set},
      {"only the image", R"("targetImage": "Tint",)", set, start},
      {"only the sprite", R"("targetSprite": "Bulb",)", start, set},
      {"neither", "", start, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(std::string(R"({"objects": [
      {"name": "Tint", "components": [{"type": "Image", "color": [0.1, 0.2, 0.3, 0.4]}]},
      {"name": "Bulb", "components": [{"type": "SpriteRenderer", "color": [0.1, 0.2, 0.3, 0.4]}]},
      {"name": "Switch", "components": [{"type": "ColorChangeEventTrigger", )") +
         c.targets + R"( "r": 1, "g": 0.9, "b": 0.4, "a": 1}]}]})");
    auto* trigger = Get<ColorChangeEventTrigger>("Switch");
    trigger->Active();  // the contract's operations do not colour anything
    trigger->Finish();
    EXPECT_EQ(Get<engine::Image>("Tint")->color, start);
    trigger->ColorChange();
    EXPECT_EQ(Get<engine::Image>("Tint")->color, c.image);
    EXPECT_EQ(Get<engine::SpriteRenderer>("Bulb")->color, c.sprite);
    // ColorChange has already run by now, yet the list holds just the events of Active and Finish:
    // colouring fires nothing.
    EXPECT_EQ(Fired(), (Lines{"Switch:ColorChangeEventTrigger.activeEvent", "Switch:ColorChangeEventTrigger.finishEvent"}));
    // An unset target is a valid choice here, so even the case with neither set logs no error.
    EXPECT_EQ(Messages(), Lines{});
    Unload();
  }
}

TEST_F(SetterTriggersTest, ColorDefaultsToTransparentBlack) {
  Load(R"({"objects": [{"name": "Tint", "components": [{"type": "Image"},
    {"type": "ColorChangeEventTrigger", "targetImage": "Tint"}]}]})");
  // The scene gives none of r, g, b and a, so zeros are written, alpha included.
  Get<ColorChangeEventTrigger>("Tint")->ColorChange();
  EXPECT_EQ(Get<engine::Image>("Tint")->color, (engine::Color{0, 0, 0, 0}));
}

// The rooster: a clip of 0.25 s whose event at 0.125 s calls SoundActive.
std::string Rooster(const std::string& more) {
  // Automatic play is off, so a playing clip was started through the trigger. The extra fields are
  // appended after thisAnimation and must begin with a comma.
  return R"({"objects": [{"name": "Rooster", "components": [
    {"type": "Animation", "clip": "TriggerCrow", "playAutomatically": false},
    {"type": "AnimationEventTrigger", "thisAnimation": "Rooster")" + more + R"(}]}]})";
}

TEST_F(SetterTriggersTest, AnimationStartsOnceBeforeTheFirstFrameWhenAsked) {
  Load(Rooster(R"(, "startAnimation": true)"));
  auto* animation = Get<engine::Animation>("Rooster");
  EXPECT_FALSE(animation->isPlaying());  // Start has not run yet
  // Frames of 1/16 s are exact in binary, so the times add up to 0.125 and 0.25 without rounding
  // and the clip's event falls on a predictable frame.
  Frames(1, 0.0625f);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(Fired(), Lines{"Rooster:AnimationEventTrigger.activeEvent"});
  Frames(2, 0.0625f);  // 0.125 s into the clip: the clip's event relays the sound
  EXPECT_EQ(Fired(), Lines{"Rooster:AnimationEventTrigger.soundEvent"});
  // Another 0.25 s, the clip's full length, takes it past its end. The empty list shows that
  // running out fires no finishEvent and that the start is not repeated.
  Frames(4, 0.0625f);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(Fired(), Lines{});
}

TEST_F(SetterTriggersTest, AnimationWaitsForActiveAndPlaysAfterTheEvent) {
  // activeEvent stops the animation; the play that follows it starts it again.
  Load(Rooster(R"(, "activeEvent": [{"target": "Rooster", "component": "Animation", "method": "Stop"}],
    "finishEvent": [{"target": "Rooster", "component": "Animation", "method": "Stop"}])"));
  auto* animation = Get<engine::Animation>("Rooster");
  auto* trigger = Get<AnimationEventTrigger>("Rooster");
  // Without startAnimation, frames alone must not start the clip.
  Frames(3, 0.0625f);
  EXPECT_FALSE(animation->isPlaying());
  // The event comes first and its callback stops the animation, then the play follows. In the
  // opposite order Stop would come last and the next check would fail.
  trigger->Active();
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation->time(), 0.0);
  // Moves the clip off 0, so the time of 0 after the second Active proves a restart. It also stays
  // short of 0.125 s, which keeps soundEvent out of the list at the end.
  Frames(1, 0.0625f);
  trigger->Active();  // again: from the start
  EXPECT_EQ(animation->time(), 0.0);
  trigger->Finish();  // fires only; here its callback is what stops the clip
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(Fired(), (Lines{"Rooster:AnimationEventTrigger.activeEvent", "Rooster:AnimationEventTrigger.activeEvent",
                            "Rooster:AnimationEventTrigger.finishEvent"}));
}

TEST_F(SetterTriggersTest, FinishLeavesTheAnimationPlaying) {
  // No callbacks are bound here, so if the clip stopped, Finish itself would have done it.
  Load(Rooster(""));
  auto* trigger = Get<AnimationEventTrigger>("Rooster");
  trigger->Active();
  trigger->Finish();
  EXPECT_TRUE(Get<engine::Animation>("Rooster")->isPlaying());
  // No frame has run, so the clip cannot have reached its own event: the soundEvent below comes
  // from this direct call.
  trigger->SoundActive();
  EXPECT_EQ(Fired(), (Lines{"Rooster:AnimationEventTrigger.activeEvent", "Rooster:AnimationEventTrigger.finishEvent",
                            "Rooster:AnimationEventTrigger.soundEvent"}));
}

}  // namespace
