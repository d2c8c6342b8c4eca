// Clip files: what they hold once read, every problem named by file and JSON
// path, and one read per file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/view/AnimationClip.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using Lines = std::vector<std::string>;

// Both parses share one problems list, checked at the very end, so a message from either fails the
// test.
TEST(AnimationClipTest, ReadsTracksEventsLengthAndMode) {
  Lines problems;
  auto clip = AnimationClip::Parse("crow", "crow.json", R"({"wrapMode": "pingpong", "tracks": [
      {"property": "localScale.x", "curve": {"keys": [[0, 1], [0.6, 2]]}},
      {"path": "Head/Beak", "property": "active", "curve": {"keys": [[0, 1]]}}],
    "events": [{"time": 0.8, "method": "SoundActive"}, {"time": 0.2, "method": "Say", "arg": "hi"},
               {"time": 0.2, "method": "Count", "arg": 2}, {"time": 0.5, "method": "Level", "arg": 0.5},
               {"time": 0.5, "method": "Flag", "arg": false}]})",
                                   problems);
  ASSERT_NE(clip, nullptr) << ::testing::PrintToString(problems);
  // The latest key is at 0.6 and the latest event at 0.8, so here the event decides.
  EXPECT_EQ(clip->length, 0.8f);  // no length given: the latest key or event
  EXPECT_EQ(clip->wrapMode, AnimWrap::PingPong);
  ASSERT_EQ(clip->tracks.size(), 2u);
  EXPECT_EQ(clip->tracks[0].property, AnimProperty::ScaleX);
  EXPECT_EQ(clip->tracks[1].path, "Head/Beak");
  EXPECT_EQ(clip->tracks[1].property, AnimProperty::Active);
  Lines order;
  // The file lists the 0.8 event first and has two pairs at 0.2 and 0.5. Say before Count and
  // Level before Flag need a sort that keeps the order of equal times.
  for (const AnimationEvent& e : clip->events) order.push_back(e.method);
  EXPECT_EQ(order, (Lines{"Say", "Count", "Level", "Flag", "SoundActive"}));  // by time, ties in file order
  EXPECT_EQ(clip->events[0].arg.kind, ArgKind::String);
  EXPECT_EQ(clip->events[0].arg.s, "hi");
  // The kind follows the JSON value as written: 2 is an Int, 0.5 a Float, and an event without arg
  // gets None.
  EXPECT_EQ(clip->events[1].arg.kind, ArgKind::Int);
  EXPECT_EQ(clip->events[2].arg.kind, ArgKind::Float);
  EXPECT_EQ(clip->events[3].arg.kind, ArgKind::Bool);
  EXPECT_EQ(clip->events[4].arg.kind, ArgKind::None);

  auto timed = AnimationClip::Parse("t", "t.json", R"({"length": 2, "events": [{"time": 1, "method": "M"}]})", problems);
  ASSERT_NE(timed, nullptr);
  // A given length wins over the derived one, which would be 1 from the single event.
  EXPECT_EQ(timed->length, 2.0f);
  // Left empty rather than set to a default, so that a player can tell "not stated" from a chosen
  // mode and use its own.
  EXPECT_FALSE(timed->wrapMode.has_value());
  EXPECT_EQ(problems, Lines{});
}

TEST(AnimationClipTest, EveryProblemNamesTheFileAndPath) {
  struct Case {
    const char* text;
    Lines problems;
  };
  // Reading goes on after a problem, so one text can yield several messages, with unknown keys
  // ahead of the known fields of the same object. Track 2 repeats the target of track 0 and is
  // refused even though track 0 is itself bad. 1e300 and 1e40 are valid JSON but do not fit a
  // float. The first row includes the JSON parser's own wording, so a change of parser can alter
  // it.
  Case cases[] = {
      {"{ not json", {"c.json: parse error at line 1, column 4: syntax error while parsing object key - invalid "
                      "literal; last read: '{ no'; expected string literal"}},
      {"[]", {"c.json: /: expected an object with \"tracks\" and/or \"events\""}},
      {R"({"curves": [], "length": -1, "wrapMode": "bounce"})",
       {"c.json: /curves: unknown key (a clip has length, wrapMode, tracks, events)",
        "c.json: /length: expected a length of 0 or more seconds",
        "c.json: /wrapMode: expected one of \"once\", \"loop\", \"pingpong\", \"clampforever\""}},
      {R"({"tracks": [{"property": "localScale.x", "curve": {"keys": []}},
                      {"path": 3, "property": "active", "curve": {"keys": [[-1, 0]]}},
                      {"property": "localScale.x", "curve": {"keys": [[0, 1e300]]}},
                      {"property": "color.a"}, 7]})",
       {"c.json: /tracks/0/curve: a curve needs at least one key",
        "c.json: /tracks/1/path: expected a string",
        "c.json: /tracks/1/curve/keys/0: expected a key time of 0 or more",
        "c.json: /tracks/2/property: this path and property are already animated",
        "c.json: /tracks/2/curve/keys/0: number out of range",
        "c.json: /tracks/3/curve: expected a curve {\"keys\": [[time, value], ...]}",
        "c.json: /tracks/4: expected a track {path, property, curve}"}},
      {R"({"tracks": [{"property": "localPosition.x", "curve": {"keys": [[1, 0], [0.5, 1]]}, "speed": 2}]})",
       {"c.json: /tracks/0/speed: unknown key (a track has path, property, curve)",
        "c.json: /tracks/0/curve/keys/1: key times must increase"}},
      {R"({"events": [{"time": "soon", "method": "M"}, {"time": 1, "method": ""},
                      {"time": 1, "method": "M", "arg": [1]}, {"time": 1, "method": "M", "arg": 1e40}]})",
       {"c.json: /events/0/time: expected a time of 0 or more", "c.json: /events/1/method: expected an operation name",
        "c.json: /events/2/arg: expected an int, a float, a bool or a string", "c.json: /events/3/arg: out of range"}},
      {R"({"length": 1, "events": [{"time": 1.5, "method": "M"}]})",
       {"c.json: /events/0/time: after the clip's length, so it never fires"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Lines problems;
    // One problem is enough for a null result; no partly read clip is handed out.
    EXPECT_EQ(AnimationClip::Parse("c", "c.json", k.text, problems), nullptr);
    // Compares whole lists, so a missing, extra or reordered message fails as well.
    EXPECT_EQ(problems, k.problems);
  }
}

TEST(AnimationClipTest, TheGameAndFixtureClipsAreClean) {
  int count = 0;
  for (const char* dir : {TM_SOURCE_DIR "/assets/animations", TM_SOURCE_DIR "/tests/fixtures/animations"}) {
    // Takes each entry directly in the folder as a clip, whatever its extension, so a stray file
    // of another kind would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Lines problems;
      EXPECT_TRUE(CheckAnimationClip(entry.path().string(), text, problems)) << ::testing::PrintToString(problems);
      ++count;
    }
  }
  // Without a lower bound, empty folders would pass with nothing checked.
  EXPECT_GE(count, 4);
}

// Load is given just a name and finds the folder through the assets root of the world's services,
// so these tests need the engine fixture; the Parse tests do without it.
class AnimationClipLoadTest : public testsupport::EngineTest {};

TEST_F(AnimationClipLoadTest, LoadReadsAFileOnceAndReportsBadOnesEveryTime) {
  // mkdtemp writes the real name over the X characters, so root must be a mutable string and holds
  // the created path afterwards.
  std::string root = (std::filesystem::path(testing::TempDir()) / "clips-XXXXXX").string();
  ASSERT_NE(mkdtemp(root.data()), nullptr);
  std::filesystem::create_directories(root + "/animations");
  world.services().SetAssetsRoot(root);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(root + "/animations/good.json") << R"({"events": [{"time": 0, "method": "M"}]})";
  // Two faults in one event, a negative time and an empty method, to get the "(and 1 more)"
  // ending: the log line spells out the first and counts the rest.
  std::ofstream(root + "/animations/bad.json") << R"({"events": [{"time": -1, "method": ""}]})";

  auto first = AnimationClip::Load("good");
  ASSERT_NE(first, nullptr);
  // With the file gone, a second success can come only from the stored clip, and the equal pointer
  // shows it is the same object.
  std::filesystem::remove(root + "/animations/good.json");
  EXPECT_EQ(AnimationClip::Load("good"), first);  // shared, not read again
  EXPECT_EQ(first->file, root + "/animations/good.json");

  // Called twice because a failure must be logged on each call, unlike a success, which is kept.
  EXPECT_EQ(AnimationClip::Load("bad"), nullptr);
  EXPECT_EQ(AnimationClip::Load("bad"), nullptr);
  std::string bad = "error " + root + "/animations/bad.json: /events/0/time: expected a time of 0 or more (and 1 more)";
  EXPECT_EQ(TakeLog(), (Lines{bad, bad}));

  // Each name breaks a different rule and is refused with that reason, not as an unreadable file.
  // The newline is logged as \x0a, which keeps the message on one line.
  for (const char* name : {"", "a/b", "..", "x\ny"}) {
    EXPECT_EQ(AnimationClip::Load(name), nullptr);
  }
  EXPECT_EQ(TakeLog(), (Lines{"error animation clip name \"\" refused: it is empty",
                              "error animation clip name \"a/b\" refused: it holds a path separator",
                              "error animation clip name \"..\" refused: it holds \"..\"",
                              "error animation clip name \"x\\x0ay\" refused: it holds a control character"}));
  std::error_code ec;
  // The error_code form does not throw, so a failed cleanup cannot fail the test.
  std::filesystem::remove_all(root, ec);
}

}  // namespace
