// The pulse, pop-up, fade, flip-book and light-chain effects: the values they
// write frame by frame, when their events fire, and what callbacks that
// re-enter them lead to. Frames are 1/8 s (or 1/4 s) so sums are exact.
#include <gtest/gtest.h>

#include <string>

#include "platform/view/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "triggers/ButtonLight.h"
#include "triggers/FadeEffectEventTrigger.h"
#include "triggers/OutlineEventTrigger.h"
#include "triggers/PopupEventTrigger.h"
#include "triggers/ScaleEventTrigger.h"
#include "triggers/TextOutlineEventTrigger.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using triggertest::Lines;

class EffectTriggersTest : public triggertest::TriggerTest {
 protected:
  // Events since the last look as "FRAME EVENT", frames counted from `first`.
  Lines Fired(int first) {
    Lines out;
    for (const std::string& e : Events())
      out.push_back(std::to_string(std::stoi(e) - first) + " " + e.substr(e.rfind('.') + 1));
    return out;
  }
  // The frame number of the next frame.
  int Next() { return world.time().frameCount + 1; }
  void Unload() {
    world.UnloadSceneAsync("Test");
    Frames(1);
    Messages();
  }
  void Call(const char* path, const char* type, const char* method) {
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(type);
    ASSERT_NE(info, nullptr) << type;
    engine::Component* c = world.FindScene("Test")->Find(path)->GetComponent(*info);
    ASSERT_NE(c, nullptr) << type;
    info->FindMethods(method).at(0)->call(info->self(c), engine::Arg{});
  }
};

const float kDt = 0.125f;

TEST_F(EffectTriggersTest, ScalePulsesAroundTheCarriersScale) {
  struct Case {
    const char* what;
    std::string more;  // more fields of the trigger
    const char* script;  // per frame: a Active, f Finish, . wait
    float scale;         // Box's local x scale at the end
    Lines events;
  };
  // performanceTime 0.5 at 1/8 s frames: 0.25 curve units a frame; the last
  // key at 1.0 is passed on the fifth frame.
  const std::string again = R"(, "finishEvent": [{"target": "Pulse", "component": "ScaleEventTrigger", "method": "Active"}])";
  const Case cases[] = {
      {"one pulse, base 2 plus the curve", "", "a..", 2.875f, {"0 activeEvent"}},
      // Four frames make exactly 1.0, which is not past the key.
      {"ends on the first frame past the last key", "", "a.....", 3, {"0 activeEvent", "5 finishEvent"}},
      {"a second Active pulses again", "", "a.....a.....", 3,
       {"0 activeEvent", "5 finishEvent", "6 activeEvent", "11 finishEvent"}},
      {"Finish stops it where it is", "", "a.f...", 2.75f, {"0 activeEvent", "2 finishEvent"}},
      {"Active during a pulse restarts it", "", "a..a.....", 3,
       {"0 activeEvent", "3 activeEvent", "8 finishEvent"}},
      // Start runs on the frame it starts, before that frame's own step.
      {"startActive pulses from the first frame", R"(, "startActive": true)", ".....", 3,
       {"0 activeEvent", "4 finishEvent"}},
      // Stop, then fire: the callback's Active starts a new pulse that runs.
      {"finishEvent calling Active pulses again", again, "a.........", 3,
       {"0 activeEvent", "5 finishEvent", "5 activeEvent", "10 finishEvent", "10 activeEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The curve rises from 0.5 to 1 over one unit, held after it.
    Load(R"({"objects": [{"name": "Pulse", "scale": [2, 2, 2], "components": [{"type": "ScaleEventTrigger",
      "targetTransform": "Box", "performanceTime": 0.5, "animationCurve": {"keys": [[0, 0.5], [1, 1]]})" + c.more +
         R"(}]}, {"name": "Box", "scale": [5, 1, 1]}]})");
    Frames(1, kDt);  // Start: the base scale is Pulse's (2), not Box's
    int first = world.time().frameCount;  // events fired between frames carry the last frame's number
    for (const char* op = c.script; *op; ++op) {
      if (*op == 'a') Get<ScaleEventTrigger>("Pulse")->Active();
      if (*op == 'f') Get<ScaleEventTrigger>("Pulse")->Finish();
      Frames(1, kDt);
    }
    EXPECT_FLOAT_EQ(At("Box")->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(At("Box")->localScale().z, c.scale);
    EXPECT_EQ(Fired(first), c.events);
    Unload();
  }
}

TEST_F(EffectTriggersTest, GlowAndBlinkAlphaFollowTheCurve) {
  struct Case {
    const char* what;
    const char* type;
    std::string more;
    const char* script;
    float alpha;  // at the end
    Lines events;
  };
  // performanceTime 1 at 1/8 s frames; the curve runs 0 to 0.5 over half a
  // unit, so a cycle is passed on the fifth frame (0.625).
  const std::string O = "OutlineEventTrigger", T = "TextOutlineEventTrigger";
  auto again = [](const std::string& type) {
    return R"(, "finishEvent": [{"target": "Glow", "component": ")" + type + R"(", "method": "Active"}])";
  };
  const Case cases[] = {
      {"glow: alpha is the curve", O.c_str(), "", "a..", 0.375f, {"0 activeEvent"}},
      {"glow repeats and never finishes by itself", O.c_str(), "", "a.......", 0.375f, {"0 activeEvent"}},
      {"glow with oneMore stops after one cycle", O.c_str(), R"(, "oneMore": true)", "a.......", 0.5f,
       {"0 activeEvent", "5 finishEvent"}},
      {"glow keeps its alpha when stopped", O.c_str(), "", "a.f...", 0.25f, {"0 activeEvent", "2 finishEvent"}},
      // Fire, then stop: the callback's Active is undone by the Finish still running.
      {"glow: finishEvent calling Active is stopped at once", O.c_str(), R"(, "oneMore": true)" + again(O),
       "a.......", 0.5f, {"0 activeEvent", "5 finishEvent", "5 activeEvent"}},
      {"blink repeats until Finish", T.c_str(), R"(, "startActive": true)", "........f..", 0.5f,
       {"0 activeEvent", "8 finishEvent"}},
      {"blink: finishEvent calling Active is stopped at once", T.c_str(), again(T), "a.f...", 0.25f,
       {"0 activeEvent", "2 finishEvent", "2 activeEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool text = std::string(c.type) == T;
    Load(std::string(R"({"objects": [{"name": "Glow", "components": [)") +
         (text ? R"({"type": "Text", "color": [1, 0, 0, 1]})" : R"({"type": "SpriteRenderer", "color": [1, 0, 0, 1]})") +
         R"(, {"type": ")" + c.type + R"(", "outlineEffect": "Glow", "performanceTime": 1,
           "animationCurve": {"keys": [[0, 0], [0.5, 0.5]]})" + c.more + "}]}]}");
    Frames(1, kDt);
    int first = world.time().frameCount;
    for (const char* op = c.script; *op; ++op) {
      if (*op == 'a') Call("Glow", c.type, "Active");
      if (*op == 'f') Call("Glow", c.type, "Finish");
      Frames(1, kDt);
    }
    engine::Color color = text ? Get<engine::Text>("Glow")->color : Get<engine::SpriteRenderer>("Glow")->color;
    EXPECT_FLOAT_EQ(color.a, c.alpha);
    EXPECT_EQ(color.r, 1.0f);  // only the alpha changes
    EXPECT_EQ(Fired(first), c.events);
    Unload();
  }
}

TEST_F(EffectTriggersTest, PopupAlphaTimeline) {
  // Frame k (1/8 s each) after Active: the alpha written by then.
  struct Row {
    int frame;
    float text;   // text only
    float both;   // picture and text: the picture's alpha (the text's is the same)
  };
  const Row rows[] = {
      {1, 0.125f, 0.125f},  {7, 0.875f, 0.875f},   // fading in
      {8, 0.875f, 0.875f},  {16, 0.875f, 0.875f},  // 1.0 to 2.0 s: nothing written
      {17, 1.0f, 0.875f},   // text only: written before the first subtraction
      {18, 0.875f, 0.625f}, {20, 0.625f, 0.125f},  // with a picture it falls twice as fast
      {21, 0.5f, -0.125f},  // and goes below 0
      {24, 0.125f, -0.875f}, {25, 0.0f, -1.125f},  // the last frame, past 3 s
      {30, 0.0f, -1.125f},  // nothing after the end
  };
  for (bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "picture and text" : "text only");
    Load(std::string(R"({"objects": [{"name": "Msg", "components": [
      {"type": "Text", "color": [0, 0, 0, 0]},
      {"type": "PopupEventTrigger", "popupText": "Msg")") + (picture ? R"(, "popupImge": "Pic")" : "") +
         R"(}]}, {"name": "Pic", "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}]}]})");
    Frames(1, kDt);
    auto* popup = Get<PopupEventTrigger>("Msg");
    popup->Active();
    int first = world.time().frameCount;
    int done = 0;
    for (const Row& row : rows) {
      Frames(row.frame - done, kDt);
      done = row.frame;
      SCOPED_TRACE(row.frame);
      EXPECT_FLOAT_EQ(Get<engine::Text>("Msg")->color.a, picture ? row.both : row.text);
      EXPECT_FLOAT_EQ(Get<engine::Image>("Pic")->color.a, picture ? row.both : 0.5f);
      if (row.frame == 16) popup->Finish();  // fires only: the sequence goes on
    }
    EXPECT_EQ(Fired(first), (Lines{"0 activeEvent", "16 finishEvent", "25 finishEvent"}));
    Unload();
  }
}

TEST_F(EffectTriggersTest, PopupActiveRestartsTheSequence) {
  Load(R"({"objects": [{"name": "Msg", "components": [{"type": "Text"},
    {"type": "PopupEventTrigger", "popupText": "Msg"}]}]})");
  Frames(1, kDt);
  auto* popup = Get<PopupEventTrigger>("Msg");
  popup->Active();
  Frames(20, kDt);  // fading out
  popup->Active();
  Frames(2, kDt);
  EXPECT_FLOAT_EQ(Get<engine::Text>("Msg")->color.a, 0.25f);  // fading in again from 0
  Events();
  int first = Next();
  Frames(23, kDt);
  EXPECT_EQ(Fired(first), Lines{"22 finishEvent"});  // 25 frames after the second Active
}

TEST_F(EffectTriggersTest, FadeRunsAndEndsExactly) {
  struct Case {
    const char* what;
    float speed, dt;
    const char* start;  // i: ActiveFadeIn, o: ActiveFadeOut
    float end;
    Lines events;       // "END" stands for the frame on which the fade ends
  };
  const Case cases[] = {
      // 0.25 a frame: the fourth frame reaches the end, the fifth passes it.
      {"out at speed 2", 2, kDt, "o", 0, {"0 activeEvent", "0 fadeOutActiceEvent", "5 finishEvent",
                                          "5 fadeOutFinishEvent"}},
      {"in at speed 2", 2, kDt, "i", 1, {"0 activeEvent", "0 fadeInActiveEvent", "5 finishEvent",
                                         "5 fadeInFinishEvent"}},
      // Sums of 1/60 s never land on 1: the end value is set, not summed.
      {"in at 60 frames a second", 3, 1.0f / 60, "i", 1, {"0 activeEvent", "0 fadeInActiveEvent",
                                                          "END finishEvent", "END fadeInFinishEvent"}},
      {"out at 60 frames a second", 3, 1.0f / 60, "o", 0, {"0 activeEvent", "0 fadeOutActiceEvent",
                                                           "END finishEvent", "END fadeOutFinishEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(R"({"objects": [{"name": "Dark", "components": [{"type": "Image", "color": [0, 0, 0, 0.3]},
      {"type": "FadeEffectEventTrigger", "fadeImage": "Dark", "speed": )" + std::to_string(c.speed) + "}]}]}");
    Frames(1, c.dt);
    auto* fade = Get<FadeEffectEventTrigger>("Dark");
    if (*c.start == 'i') fade->ActiveFadeIn();
    if (*c.start == 'o') fade->ActiveFadeOut();
    int first = world.time().frameCount;
    Frames(1, c.dt);
    // The first frame writes speed x frame time (or 1 minus it), not from 0.3.
    float step = c.speed * c.dt;
    EXPECT_FLOAT_EQ(Get<engine::Image>("Dark")->color.a, *c.start == 'i' ? step : 1 - step);
    // The first frame whose summed progress is past 1.
    int frames = 0;
    for (float t = 0; !(t > 1.0f);) {
      t += c.dt * c.speed;
      ++frames;
    }
    Frames(frames - 1, c.dt);
    EXPECT_EQ(Get<engine::Image>("Dark")->color.a, c.end);  // exactly
    Lines want = c.events;
    for (std::string& w : want) {
      if (w.rfind("END", 0) == 0) w.replace(0, 3, std::to_string(frames));
    }
    EXPECT_EQ(Fired(first), want);
    Unload();
  }
}

TEST_F(EffectTriggersTest, FadeActiveAndFinishOnlyFire) {
  Load(R"({"objects": [{"name": "Dark", "components": [{"type": "Image", "color": [0, 0, 0, 0.3]},
    {"type": "FadeEffectEventTrigger", "fadeImage": "Dark", "speed": 4,
     "fadeOutFinishEvent": [{"target": "Dark", "component": "FadeEffectEventTrigger", "method": "ActiveFadeIn"}]}]}]})");
  Frames(1, kDt);
  auto* fade = Get<FadeEffectEventTrigger>("Dark");
  fade->Active();  // no direction yet: only activeEvent
  fade->Finish();
  Frames(3, kDt);
  EXPECT_EQ(Get<engine::Image>("Dark")->color.a, 0.3f);
  // The end-of-fade state is set before Finish: the fade in its callback starts runs.
  fade->ActiveFadeOut();
  Frames(3, kDt);  // 0.5, 0, then past the end
  EXPECT_EQ(Get<engine::Image>("Dark")->color.a, 0.0f);
  Frames(3, kDt);
  EXPECT_EQ(Get<engine::Image>("Dark")->color.a, 1.0f);
  fade->Active();  // after a fade in: its start events again, nothing starts
  Frames(2, kDt);
  EXPECT_EQ(Get<engine::Image>("Dark")->color.a, 1.0f);
  Lines got;
  for (const std::string& e : Events()) got.push_back(e.substr(e.rfind('.') + 1));
  EXPECT_EQ(got, (Lines{"activeEvent", "finishEvent", "activeEvent", "fadeOutActiceEvent", "finishEvent",
                        "fadeOutFinishEvent", "activeEvent", "fadeInActiveEvent", "finishEvent", "fadeInFinishEvent",
                        "activeEvent", "fadeInActiveEvent"}));
}

// Each end starts the other direction: a blink loop that fades in, out, in again.
TEST_F(EffectTriggersTest, FadeChainedIntoTheOtherDirectionBlinks) {
  Load(R"({"objects": [{"name": "Dark", "components": [{"type": "Image"},
    {"type": "FadeEffectEventTrigger", "fadeImage": "Dark", "speed": 4,
     "fadeInFinishEvent": [{"target": "Dark", "component": "FadeEffectEventTrigger", "method": "ActiveFadeOut"}],
     "fadeOutFinishEvent": [{"target": "Dark", "component": "FadeEffectEventTrigger", "method": "ActiveFadeIn"}]}]}]})");
  Frames(1, kDt);
  Get<FadeEffectEventTrigger>("Dark")->ActiveFadeIn();
  int first = world.time().frameCount;
  std::vector<float> alphas;
  for (int i = 0; i < 7; ++i) {
    Frames(1, kDt);
    alphas.push_back(Get<engine::Image>("Dark")->color.a);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1, 1, 0.5f, 0, 0, 0.5f}));
  EXPECT_EQ(Fired(first), (Lines{"0 activeEvent", "0 fadeInActiveEvent", "3 finishEvent", "3 fadeInFinishEvent",
                                 "3 activeEvent", "3 fadeOutActiceEvent", "6 finishEvent", "6 fadeOutFinishEvent",
                                 "6 activeEvent", "6 fadeInActiveEvent"}));
}

TEST_F(EffectTriggersTest, FadeSpeedChangesFromTheNextFrame) {
  Load(R"({"objects": [{"name": "Dark", "components": [{"type": "Image"},
    {"type": "FadeEffectEventTrigger", "fadeImage": "Dark", "speed": 1}]}]})");
  Frames(1, kDt);
  auto* fade = Get<FadeEffectEventTrigger>("Dark");
  fade->ActiveFadeIn();
  Frames(2, kDt);
  fade->SetFadeSpeed(4);
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(Get<engine::Image>("Dark")->color.a, 0.75f);  // 0.25 + 0.5
}

// The glyph each frame shows, one letter per frame.
std::string FlipBook(engine::World& world, const char* renderer, int frames) {
  std::string shown;
  for (int i = 0; i < frames; ++i) {
    world.Step(kDt);
    engine::GameObject* o = world.FindScene("Test")->Find("Sign");
    const engine::Sprite& s = std::string(renderer) == "Image" ? o->GetComponent<engine::Image>()->sprite
                                                               : o->GetComponent<engine::SpriteRenderer>()->sprite;
    shown += s.glyph.empty() ? "-" : s.glyph;
  }
  return shown;
}

TEST_F(EffectTriggersTest, FlipBooksCycleFromTheSecondSprite) {
  struct Case {
    const char* what;
    const char* renderer;
    std::string effect;
    const char* shown;  // per 1/8 s frame; "-" before the first change, then held
  };
  const std::string abc = R"("changeSprite": [{"glyph": "a"}, {"glyph": "b"}, {"glyph": "c"}])";
  const Case cases[] = {
      // Past 0.2 s on every second frame: indexes 1, 2, 0, 1, each held in between.
      {"image, three sprites", "Image", R"({"type": "ImageEffect", "thisImage": "Sign", "changeTime": 0.2, )" + abc + "}",
       "-bbccaab"},
      {"image, a slower change", "Image", R"({"type": "ImageEffect", "thisImage": "Sign", "changeTime": 0.3, )" + abc + "}",
       "--bbbccca"},
      {"image, one sprite", "Image",
       R"({"type": "ImageEffect", "thisImage": "Sign", "changeSprite": [{"glyph": "z"}]})", "-zzzzz"},
      {"image unset: nothing changes", "Image", R"({"type": "ImageEffect", )" + abc + "}", "------"},
      {"sprite, always 0.2 s", "SpriteRenderer", R"({"type": "SpriteEffect", "thisSprite": "Sign", )" + abc + "}",
       "-bbccaab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(std::string(R"({"objects": [{"name": "Sign", "components": [{"type": ")") + c.renderer + R"("}, )" +
         c.effect + "]}]}");
    EXPECT_EQ(FlipBook(world, c.renderer, int(std::string(c.shown).size())), c.shown);
    EXPECT_EQ(Messages(), Lines{});
    Unload();
  }
}

// Which of the three lights are on: "1.." means the first only.
std::string Lit(engine::Scene* scene) {
  std::string out;
  for (const char* name : {"L1", "L2", "L3"}) out += scene->Find(name)->activeSelf() ? '1' : '.';
  return out;
}

TEST_F(EffectTriggersTest, ButtonLightSixSteps) {
  struct Case {
    const char* what;
    std::string more;
    int restartAt;      // Active again after this many steps (0: never)
    Lines lit;          // after each step (3 frames of 1/4 s)
    int finishes;       // finishEvent count after all steps
  };
  const std::string loop = R"(, "finishEvent": [{"target": "Chain", "component": "ButtonLight", "method": "Active"}])";
  const Case cases[] = {
      {"on, off, on, off, on, off", "", 0, {"1..", "...", ".1.", "...", "..1", "...", "...", "..."}, 1},
      {"finishEvent calling Active loops", loop, 0, {"1..", "...", ".1.", "...", "..1", "...", "1..", "..."}, 1},
      // Restarted while the second is lit: the first is switched off (it is),
      // the second stays on until the chain comes back to it.
      {"restart while lit", "", 3, {"1..", "...", ".1.", ".1.", ".1.", "...", "..1", "..."}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Scene* scene = Load(R"({"objects": [
      {"name": "Chain", "components": [{"type": "ButtonLight", "onButtons": ["L1", "L2", "L3"])" + c.more + R"(}]},
      {"name": "L1", "active": false}, {"name": "L2", "active": false}, {"name": "L3", "active": false}]})");
    Frames(1, 0.25f);
    Get<ButtonLight>("Chain")->Active();
    Events();
    Lines lit;
    int steps = 0;
    for (size_t i = 0; i < c.lit.size(); ++i) {
      Frames(3, 0.25f);  // 0.75 s > 0.5 s on the third frame
      lit.push_back(Lit(scene));
      if (++steps == c.restartAt) Get<ButtonLight>("Chain")->Active();
    }
    EXPECT_EQ(lit, c.lit);
    int finishes = 0;
    for (const std::string& e : Events()) finishes += e.find("finishEvent") != std::string::npos;
    EXPECT_EQ(finishes, c.finishes);
    Unload();
  }
}

}  // namespace
