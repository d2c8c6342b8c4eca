// Animation playback: event times per wrap mode, re-entry from events, curves
// applied to transforms, alpha and active tracks, bad clips.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/view/Animation.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using testsupport::Moments;
using Lines = std::vector<std::string>;

// Receives clip events; records "tag@frame".
class AnimProbe : public Component {
 public:
  // The operations differ in argument type so that clips can pass a string, an int, a float, a
  // bool or nothing. They all record through Note.
  void Mark(const std::string& tag) { Note(tag); }
  void Count(int n) { Note("count " + std::to_string(n)); }
  // to_string writes six decimals, so 2 becomes "2.000000" and the first four characters leave
  // "2.00".
  void Level(float v) { Note("level " + std::to_string(v).substr(0, 4)); }
  void Flag(bool b) { Note(b ? "flag on" : "flag off"); }
  // Notes itself before acting, so the record shows the call ahead of its effects. The three
  // methods that drive playback need an Animation on the same object, as the result of
  // GetComponent is used unchecked.
  void StopAnim() {
    Note("stop");
    gameObject()->GetComponent<Animation>()->Stop();
  }
  void Replay() {
    Note("replay");
    gameObject()->GetComponent<Animation>()->Play();
  }
  void PlayOther(const std::string& name) {
    Note("play " + name);
    gameObject()->GetComponent<Animation>()->Play(name);
  }
  void SoundActive() { Note("sound"); }
  void Fire() { fire.Invoke(); }
  // Several probes add to the one Moments list, so its order is the order of calls across
  // components. Mark("a") on frame 2 gives "a@2".
  void Note(const std::string& what) { Moments().push_back(what + "@" + std::to_string(Time::frameCount())); }
  SceneEvent fire;
  // Clips and scene files reach these members by the names given here. Fire is left out because
  // the tests call it directly.
  static void Reflect(Reflector<AnimProbe>& r) {
    r.Field("fire", &AnimProbe::fire);
    r.Method("Mark", &AnimProbe::Mark);
    r.Method("SoundActive", &AnimProbe::SoundActive);
    r.Method("Count", &AnimProbe::Count);
    r.Method("Level", &AnimProbe::Level);
    r.Method("Flag", &AnimProbe::Flag);
    r.Method("StopAnim", &AnimProbe::StopAnim);
    r.Method("Replay", &AnimProbe::Replay);
    r.Method("PlayOther", &AnimProbe::PlayOther);
  }
};

// A "color" that is not a Color: alpha tracks must pass it by.
class NamedColor : public Component {
 public:
  std::string color = "red";
  static void Reflect(Reflector<NamedColor>& r) { r.Field("color", &NamedColor::color); }
};

// Stands in for a sprite, image or text: a Color field named "color".
class Tinted : public Component {
 public:
  Color color{1, 0.5f, 0.25f, 1};
  static void Reflect(Reflector<Tinted>& r) { r.Field("color", &Tinted::color); }
};

class AnimationTest : public testsupport::EngineTest {
 protected:
  // Types are registered before any test loads a scene that names them.
  AnimationTest() {
    TypeRegistry::Get().Register<AnimProbe>();
    TypeRegistry::Get().Register<NamedColor>();
    TypeRegistry::Get().Register<Tinted>();
    // mkdtemp writes the final name over the X characters in place, hence a mutable string that is
    // copied to root_ afterwards.
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "anim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    root_ = pattern;
    // Clip opens its file directly, and an ofstream does not create folders.
    std::filesystem::create_directories(root_ + "/animations");
    world.services().SetAssetsRoot(root_);
  }
  ~AnimationTest() override {
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Clip(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // scene asks for the clip.
    std::ofstream(root_ + "/animations/" + name + ".json") << text;
  }
  // One object "A" with an Animation (fields as JSON members) and a probe.
  Animation* Animated(const std::string& fields, const std::string& children = "[]") {
    // The fields are pasted in after a comma, so they must hold at least one JSON member; an empty
    // string would leave a trailing comma.
    Scene* s = Load(R"({"objects": [{"name": "A", "components": [
        {"type": "Animation", )" + fields + R"(}, {"type": "AnimProbe"}], "children": )" + children + "}]}");
    return s ? s->Find("A")->GetComponent<Animation>() : nullptr;
  }
  // Empties the shared list while returning it, so the next check sees only later events.
  Lines Take() {
    Lines out;
    out.swap(Moments());
    return out;
  }
  std::string root_;
};

// Events at 0, in the middle and at the end of a 0.5 s clip, 0.125 s frames: the
// first frame covers (0, 0.125] and also the start time 0.
constexpr const char* kThreeMarks = R"({"length": 0.5, "events": [
    {"time": 0, "method": "Mark", "arg": "a"}, {"time": 0.25, "method": "Mark", "arg": "b"},
    {"time": 0.5, "method": "Mark", "arg": "c"}]})";

TEST_F(AnimationTest, EventsFireWhenPlaybackPassesThemInEveryWrapMode) {
  Clip("marks", kThreeMarks);
  Clip("between", R"({"length": 0.5, "events": [{"time": 0.3, "method": "Mark", "arg": "x"},
      {"time": 0.3, "method": "Mark", "arg": "y"}]})");
  // Inserts the member just behind the opening brace, giving the same marks with a wrap mode of
  // their own.
  Clip("ownmode", std::string(kThreeMarks).replace(1, 0, R"("wrapMode": "loop", )"));
  struct Case {
    const char* what;
    const char* fields;
    int frames;
    Lines events;
    bool playingAfter;
  };
  // For pingpong a full trip is 1 s, or 8 frames: the way back passes 0.25 at 0.75 s, on frame 6,
  // and reaches 0 on frame 8. The next trip then gives b on frame 10 and c on frame 12. In the
  // once row, 6 frames run past the 4 the clip needs, so it has stopped by the check.
  Case cases[] = {
      {"once: start, middle, end, then stopped", R"("clip": "marks")", 6, {"a@1", "b@2", "c@4"}, false},
      {"loop: the end and the next lap's start fire on the same frame",
       R"("clip": "marks", "wrapMode": "loop")", 8, {"a@1", "b@2", "c@4", "a@4", "b@6", "c@8", "a@8"}, true},
      {"pingpong: out and back, the turn events once",
       R"("clip": "marks", "wrapMode": "pingpong")", 12, {"a@1", "b@2", "c@4", "b@6", "a@8", "b@10", "c@12"}, true},
      {"clampforever: one pass, still playing", R"("clip": "marks", "wrapMode": "clampforever")", 8,
       {"a@1", "b@2", "c@4"}, true},
      {"a time between frames fires on the frame after it; equal times keep file order",
       R"("clip": "between")", 4, {"x@3", "y@3"}, false},
      {"the clip's own wrap mode wins over the component's",
       R"("clip": "ownmode", "wrapMode": "once")", 5, {"a@1", "b@2", "c@4", "a@4"}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Restarts the frame count, since the expected events carry frame numbers that begin at 1 in
    // each row.
    world.time() = FrameTime{};
    Animation* anim = Animated(k.fields);
    ASSERT_NE(anim, nullptr);
    Frames(k.frames, 0.125f);
    EXPECT_EQ(Take(), k.events);
    EXPECT_EQ(anim->isPlaying(), k.playingAfter);
    EXPECT_EQ(TakeLog(), Lines{});
    // The extra frame lets the unload go through before the next row loads a scene of the same
    // name.
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(AnimationTest, TheCuckooClipCallsSoundActiveFourTimes) {
  // Swaps the scratch folder for the game's own assets, so this checks the shipped clip.
  world.services().SetAssetsRoot(TM_SOURCE_DIR "/assets");
  Animation* anim = Animated(R"("clip": "cuckoo")");
  ASSERT_NE(anim, nullptr);
  // 33 frames are 4.125 s. The expected calls lie 8 frames, or 1 s, apart, the first between 0.375
  // and 0.5 s.
  Frames(33, 0.125f);
  EXPECT_EQ(Take(), (Lines{"sound@4", "sound@12", "sound@20", "sound@28"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 0);  // back in the clock
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(AnimationTest, StopOrPlayInsideAnEventEndsTheOldRunsEvents) {
  // The track moves x from 0 to 4 over 0.5 s, so the stop at 0.25 s should leave it at 2. The
  // second event at 0.25 shows whether events due on the same frame still run after the stop.
  Clip("stopper", R"({"length": 0.5, "events": [{"time": 0.25, "method": "StopAnim"},
      {"time": 0.25, "method": "Mark", "arg": "same time"}, {"time": 0.5, "method": "Mark", "arg": "end"}],
      "tracks": [{"property": "localPosition.x", "curve": {"keys": [[0, 0], [0.5, 4]]}}]})");
  Clip("replayer", R"({"length": 0.5, "events": [{"time": 0, "method": "Mark", "arg": "start"},
      {"time": 0.25, "method": "Replay"}, {"time": 0.25, "method": "Mark", "arg": "same time"}]})");
  Clip("switcher", R"({"length": 0.25, "events": [{"time": 0.25, "method": "PlayOther", "arg": "other"},
      {"time": 0.25, "method": "Mark", "arg": "same time"}]})");
  Clip("other", R"({"length": 0.25, "events": [{"time": 0, "method": "Mark", "arg": "other start"}]})");

  Animation* anim = Animated(R"("clip": "stopper")");
  // Six frames go past the clip's end at 0.5 s, so the "end" mark would show up if the run had
  // continued.
  Frames(6, 0.125f);
  EXPECT_EQ(Take(), (Lines{"stop@2"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->transform()->localPosition().x, 2);  // sampled before the event, then held
  world.UnloadSceneAsync("Test");
  Frames(1);

  world.time() = FrameTime{};
  anim = Animated(R"("clip": "replayer", "wrapMode": "loop")");
  Frames(5, 0.125f);
  // Replay on frame 2 starts a new run whose event at 0 waits for frame 3, which gives a cycle of
  // two frames. "same time" is missing because it belonged to the run that was cut off.
  EXPECT_EQ(Take(), (Lines{"start@1", "replay@2", "start@3", "replay@4", "start@5"}));
  world.UnloadSceneAsync("Test");
  Frames(1);

  world.time() = FrameTime{};
  anim = Animated(R"("clip": "switcher", "clips": ["other"])");
  Frames(3, 0.125f);
  // The switch happens on the clip's last frame, frame 2. The new clip begins on frame 3, and the
  // old clip's remaining event is dropped.
  EXPECT_EQ(Take(), (Lines{"play other@2", "other start@3"}));
  EXPECT_EQ(anim->currentClip(), "other");
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(AnimationTest, EventArgumentsReachEveryComponentThatHasTheOperation) {
  // Level is given the integer 2, which a float parameter accepts. The event at 0.1 s still falls
  // into the single frame of 0.125 s.
  Clip("args", R"({"events": [{"time": 0, "method": "Count", "arg": 3},
      {"time": 0, "method": "Level", "arg": 2}, {"time": 0, "method": "Flag", "arg": true},
      {"time": 0.1, "method": "Mark", "arg": "both"}]})");
  // Both probes on A get each event, one after the other, before the next event goes out. The
  // probe on the child gets none, so there are eight records and not twelve.
  Scene* s = Load(R"({"objects": [{"name": "A", "components": [
      {"type": "Animation", "clip": "args"}, {"type": "AnimProbe"}, {"type": "AnimProbe"}],
      "children": [{"name": "Child", "components": [{"type": "AnimProbe"}]}]}]})");
  ASSERT_NE(s, nullptr);
  world.SetTracing(true);
  Frames(1, 0.125f);
  world.SetTracing(false);
  EXPECT_EQ(Take(), (Lines{"count 3@1", "count 3@1", "level 2.00@1", "level 2.00@1", "flag on@1", "flag on@1",
                           "both@1", "both@1"}));
  // Traces show each call, like event bindings do, the second probe as AnimProbe#1.
  Lines log = TakeLog();
  // Looks for single lines and does not compare the whole log, so other trace output does no harm.
  for (const char* line : {"frame 1 call Test/A:AnimProbe.Count", "frame 1 call Test/A:AnimProbe#1.Count",
                           "frame 1 call Test/A:AnimProbe.Mark", "frame 1 call Test/A:AnimProbe#1.Mark"})
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
}

TEST_F(AnimationTest, EventsWithoutAFittingReceiverAreReportedOncePerPlay) {
  // One event names a method that no component has; the other names a real one with an argument of
  // the wrong type.
  Clip("lost", R"({"length": 0.25, "events": [{"time": 0.1, "method": "NoSuchThing"},
      {"time": 0.2, "method": "Count", "arg": "three"}]})");
  Animation* anim = Animated(R"("clip": "lost", "wrapMode": "loop")");
  // Each faulty event comes due once a lap, four times in all, yet only one line for each may be
  // logged.
  Frames(8, 0.125f);  // four laps
  std::string file = root_ + "/animations/lost.json";
  EXPECT_EQ(TakeLog(), (Lines{"error " + file + ": event NoSuchThing at 0.1 s: no component of Test/A has it",
                              "error " + file + ": event Count at 0.2 s: Test/A:AnimProbe.Count takes an int, "
                                                "the event passes a string"}));
  // A lost event does not end playback.
  EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationTest, CurvesSetTheTransformAtTheClipTime) {
  // The clip gives no length and ends with its last key at 1 s. The z curve has a single key, so
  // it holds 5 throughout.
  Clip("move", R"({"tracks": [
      {"property": "localPosition.x", "curve": {"keys": [[0, 0], [1, 2]]}},
      {"property": "localPosition.z", "curve": {"keys": [[0, 5]]}},
      {"path": "Arm", "property": "localEulerAngles.z", "curve": {"keys": [[0, 0], [1, 90]]}},
      {"path": "Arm/Hand", "property": "localScale.y", "curve": {"keys": [[0, 1], [0.5, 3], [1, 1]]}}]})");
  // Arm starts at y 7, which shows that a track turning it leaves its position alone.
  Animation* anim = Animated(R"("clip": "move")",
                             R"([{"name": "Arm", "position": [0, 7, 0], "children": [{"name": "Hand"}]}])");
  ASSERT_NE(anim, nullptr);
  Transform* self = anim->transform();
  Transform* arm = self->Find("Arm");
  Transform* hand = self->Find("Arm/Hand");
  struct Step {
    int frames;
    float x, angle, handScale;
  };
  // At 0.25 s x is a quarter of the way to 2, so 0.5, the angle is a quarter of 90, so 22.5, and
  // the hand is halfway from 1 to 3, so 2. The last step runs two frames past the end, where the
  // final values must hold.
  Step steps[] = {{1, 0.5f, 22.5f, 2}, {1, 1, 45, 3}, {1, 1.5f, 67.5f, 2}, {1, 2, 90, 1}, {2, 2, 90, 1}};
  for (const Step& step : steps) {
    Frames(step.frames, 0.25f);
    // Placed after the frames have run, so a failure shows the clip time that was sampled.
    SCOPED_TRACE(anim->time());
    EXPECT_NEAR(self->localPosition().x, step.x, 1e-4);
    EXPECT_FLOAT_EQ(self->localPosition().y, 0);  // untouched axes stay
    EXPECT_FLOAT_EQ(self->localPosition().z, 5);
    EXPECT_NEAR(arm->localEulerAngles().z, step.angle, 1e-3);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 7);
    EXPECT_NEAR(hand->localScale().y, step.handScale, 1e-4);
    EXPECT_FLOAT_EQ(hand->localScale().x, 1);
  }
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, AlphaGoesToTheFirstColourFieldAndActiveFollowsTheCurve) {
  // Frames of 0.25 s read the active curve at 0.4, 0.8, 0.4 and 0. Only 0.8 turns the lamp on, so
  // a value above zero is not enough.
  Clip("fade", R"({"tracks": [
      {"property": "color.a", "curve": {"keys": [[0, 1], [1, 0]]}},
      {"path": "Lamp", "property": "active", "curve": {"keys": [[0, 0], [0.5, 0.8], [1, 0]]}}]})");
  Scene* s = Load(R"({"objects": [{"name": "A", "components": [
      {"type": "NamedColor"}, {"type": "Tinted"}, {"type": "Tinted"}, {"type": "Animation", "clip": "fade"}],
      "children": [{"name": "Lamp", "active": false}]}]})");
  ASSERT_NE(s, nullptr);
  GameObject* a = s->Find("A");
  // The indices follow the component order in the JSON above. NamedColor comes first on purpose,
  // so the alpha track has to step over it to reach a real Color.
  auto* first = dynamic_cast<Tinted*>(a->components()[1].get());
  auto* second = dynamic_cast<Tinted*>(a->components()[2].get());
  // The lamp starts inactive, and the path lookup has to find it all the same.
  GameObject* lamp = a->transform()->Find("Lamp")->gameObject();
  struct Step {
    float alpha;
    bool lampOn;
  };
  Step steps[] = {{0.75f, false}, {0.5f, true}, {0.25f, false}, {0, false}};
  for (const Step& step : steps) {
    Frames(1, 0.25f);
    EXPECT_NEAR(first->color.a, step.alpha, 1e-4);
    EXPECT_EQ(lamp->activeSelf(), step.lampOn);
  }
  EXPECT_FLOAT_EQ(first->color.r, 1);  // only the alpha moves
  // The second Tinted also has a fitting field but keeps its alpha, as the track drives only the
  // first.
  EXPECT_FLOAT_EQ(second->color.a, 1);
  EXPECT_EQ(dynamic_cast<NamedColor*>(a->components()[0].get())->color, "red");
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(AnimationTest, BadClipsAreReportedAndNeverPlay) {
  Clip("broken", R"({"tracks": [{"property": "localPosition.w", "curve": {"keys": [[0, 1]]}}]})");
  Clip("badpath", R"({"tracks": [{"path": "Nope", "property": "localPosition.x", "curve": {"keys": [[0, 1]]}},
      {"property": "color.a", "curve": {"keys": [[0, 1]]}}]})");
  struct Case {
    const char* what;
    const char* fields;
    std::string error;
    bool playing;
  };
  std::string dir = root_ + "/animations/";
  // The errors are compared as prefixes, so a row may leave out the tail of a long message, such
  // as the list of allowed properties.
  Case cases[] = {
      {"malformed file", R"("clip": "broken")",
       "error " + dir + "broken.json: /tracks/0/property: expected one of \"localPosition.x\"", false},
      {"missing file", R"("clip": "absent")", "error " + dir + "absent.json: cannot be read", false},
      {"a name that leaves the folder", R"("clip": "../scenes/x")",
       "error animation clip name \"../scenes/x\" refused: it holds a path separator", false},
      {"targets that are not there play the rest", R"("clip": "badpath")",
       "error " + dir + "badpath.json: /tracks/0/path: no object \"Nope\" under Test/A", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Animation* anim = Animated(k.fields);
    ASSERT_NE(anim, nullptr);
    Frames(2, 0.125f);
    // Asks again after the automatic start has already been tried, to see whether the same fault
    // is logged twice.
    anim->Play();
    Lines log = TakeLog();
    // Has to stop the test when the log is empty, because the next check reads log[0].
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].substr(0, k.error.size()), k.error);
    EXPECT_EQ(anim->isPlaying(), k.playing);
    // The row that plays is not held to one line: its second track wants a colour, and no
    // component on A has one.
    if (!k.playing) {
      EXPECT_EQ(log.size(), 1u);  // reported once, not on every Play
    }
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(AnimationTest, PlayNeedsAListedClipAndADefault) {
  Clip("marks", kThreeMarks);
  // The clip is listed in clips, but no clip field names a default. Play with no name therefore
  // has nothing to start, while Play("marks") works.
  Animation* anim = Animated(R"("playAutomatically": false, "clips": ["marks"])");
  // Runs a frame so that an automatic start would have had its chance.
  Frames(1);
  EXPECT_FALSE(anim->isPlaying());
  anim->Play();
  anim->Play("unlisted");
  EXPECT_EQ(TakeLog(), (Lines{"error Test/A:Animation has no default clip to play",
                              "error Test/A:Animation has no clip \"unlisted\" (name it in clip or clips)"}));
  // The two refused calls must not keep a listed clip from starting.
  anim->Play("marks");
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(anim->currentClip(), "marks");
}

TEST_F(AnimationTest, SceneDataWiresPlayAndStop) {
  Clip("marks", kThreeMarks);
  // Play is wired once with an argument and once without, so the binding has to pick the form that
  // matches.
  Scene* s = Load(R"({"objects": [
      {"name": "A", "components": [{"type": "Animation", "clip": "marks", "playAutomatically": false},
                                   {"type": "AnimProbe"}]},
      {"name": "PlayNamed", "components": [{"type": "AnimProbe",
          "fire": [{"target": "A", "component": "Animation", "method": "Play", "arg": "marks"}]}]},
      {"name": "Stop", "components": [{"type": "AnimProbe",
          "fire": [{"target": "A", "component": "Animation", "method": "Stop"}]}]},
      {"name": "PlayDefault", "components": [{"type": "AnimProbe",
          "fire": [{"target": "A", "component": "Animation", "method": "Play"}]}]}]})");
  ASSERT_NE(s, nullptr);
  auto fire = [&](const char* name) { s->Find(name)->GetComponent<AnimProbe>()->Fire(); };
  fire("PlayNamed");
  Frames(2, 0.125f);
  fire("Stop");
  Frames(2, 0.125f);
  fire("PlayDefault");
  Frames(1, 0.125f);
  // The first run covers frames 1 and 2, then nothing fires on frames 3 and 4. The a on frame 5
  // shows that Play starts again from 0 and does not resume at 0.25 s.
  EXPECT_EQ(Take(), (Lines{"a@1", "b@2", "a@5"}));
}

}  // namespace
