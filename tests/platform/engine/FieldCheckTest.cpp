// Field facts declared in Reflect: the lint reports each unmet one at its place in
// the file, and the world reports it once per component and field before Start.
#include <gtest/gtest.h>

#include "platform/engine/FieldCheck.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using Lines = std::vector<std::string>;

// A record: its facts hold in every copy a component holds.
struct Slot {
  // In the records test, the second slot gives only a weight and so leaves this reference empty,
  // which is reported under that slot's own index.
  Ref<GameObject> lamp;
  // The default already meets Positive, so a slot that names just its lamp gives no line, as the
  // first entry of "records in a list" shows.
  float weight = 1;
  static void Reflect(Reflector<Slot>& r) {
    r.Field("lamp", &Slot::lamp).Required();
    r.Field("weight", &Slot::weight).Positive();
  }
};

// Rate, count, volume and size start within their bounds, while target, lights and curve start
// empty. That is why a bare {"type": "Needy"} gives exactly three lines; a default changed to a
// bad value would add lines to other cases too.
class Needy : public Component {
 public:
  Ref<Transform> target;
  std::vector<Ref<GameObject>> lights;
  TimeCurve curve;
  std::vector<Vec2> points;
  float rate = 1;
  int count = 0;
  float volume = 0.5f;
  Vec2 size{1, 1};
  std::vector<Slot> slots;

  static void Reflect(Reflector<Needy>& r) {
    r.Field("target", &Needy::target).Required();
    r.Field("lights", &Needy::lights).NonEmpty();
    r.Field("curve", &Needy::curve).NonEmpty();
    // An absent list passes although it has fewer than 3 entries: the cases that give no points
    // expect no line for them, and two points do get one.
    r.Field("points", &Needy::points).Min(3);
    r.Field("rate", &Needy::rate).Positive();
    r.Field("count", &Needy::count).NonNegative();
    r.Field("volume", &Needy::volume).Range(0, 1);
    // One bad part is enough for the whole vector: [1, 0] gives a single line for size, with no
    // index of the part at fault.
    r.Field("size", &Needy::size).Positive();
    // The list has no fact of its own and may stay empty; what is checked are the facts Slot
    // declares, entry by entry.
    r.Field("slots", &Needy::slots);
  }
};

// The facts of a base's fields hold on the derived type.
class Needier : public Needy {
 public:
  static void Reflect(Reflector<Needier>& r) { r.Base<Needy>(); }
};

class FieldCheckTest : public testsupport::EngineTest {
 protected:
  // Scenes name component types by string, so both must be registered before a test body parses
  // one.
  FieldCheckTest() {
    TypeRegistry::Get().Register<Needy>();
    TypeRegistry::Get().Register<Needier>();
  }
};

// A fragment without braces that meets the three facts the defaults leave unmet. Cases put the
// type before it and may add more fields after it. The name "A" resolves because the loop always
// calls the one object A.
const char* const kGood = R"("target": "A", "lights": ["A"], "curve": {"keys": [[0, 1]]})";

TEST_F(FieldCheckTest, EachUnmetFactHasALintLineAndARunTimeLine) {
  struct Case {
    const char* what;
    std::string component;
    // Lint places are written as JSON paths (slots/1/lamp), run-time ones as member access
    // (slots[1].lamp), so the two lists differ even where the same fact fails.
    Lines lint;     // after "S.json: /objects/0/components/0/"
    Lines runTime;  // after "error Test/A:TYPE."
  };
  const Case cases[] = {
      {"all facts hold", std::string(R"({"type": "Needy", )") + kGood + "}", {}, {}},
      {"nothing given", R"({"type": "Needy"})",
       {"target: not set", "lights: not set", "curve: not set"},
       {"target: not set", "lights: not set", "curve: not set"}},
      // At run time an empty list or curve cannot be told from one never given.
      {"given but empty", R"({"type": "Needy", "target": null, "lights": [], "curve": {"keys": []}})",
       {"target: not set", "lights: empty", "curve/keys: empty"},
       {"target: not set", "lights: not set", "curve: not set"}},
      {"a list entry naming nothing", R"({"type": "Needy", "target": "A", "lights": ["A", null],
         "curve": {"keys": [[0, 1]]}})",
       {"lights/1: not set"}, {"lights[1]: not set"}},
      {"numbers out of bounds", std::string(R"({"type": "Needy", )") + kGood +
                                    R"(, "rate": 0, "count": -1, "volume": 1.5, "size": [1, 0]})",
       {"rate: must be greater than 0", "count: must be 0 or more", "volume: must be from 0 to 1",
        "size: must be greater than 0"},
       {"rate: must be greater than 0", "count: must be 0 or more", "volume: must be from 0 to 1",
        "size: must be greater than 0"}},
      {"bounds met at their edges", std::string(R"({"type": "Needy", )") + kGood +
                                        R"(, "rate": 0.001, "count": 0, "volume": 1, "size": [0.5, 2]})",
       {}, {}},
      {"a short list", std::string(R"({"type": "Needy", )") + kGood + R"(, "points": [[0, 0], [1, 0]]})",
       {"points: needs at least 3 entries"}, {"points: needs at least 3 entries"}},
      {"records in a list", std::string(R"({"type": "Needy", )") + kGood +
                                R"(, "slots": [{"lamp": "A"}, {"weight": 0}]})",
       {"slots/1/lamp: not set", "slots/1/weight: must be greater than 0"},
       {"slots[1].lamp: not set", "slots[1].weight: must be greater than 0"}},
      {"a derived type", R"({"type": "Needier", "target": "A", "lights": ["A"]})", {"curve: not set"},
       {"curve: not set"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The component is always the first one of the first object, which keeps the lint prefix the
    // same for all cases.
    std::string scene = R"({"objects": [{"name": "A", "components": [)" + c.component + "]}]}";
    std::vector<std::string> problems;
    auto data = ParseScene(scene, "S", "S.json", false, {}, &problems);
    // Unmet facts are not parse problems: even a null target or an empty list must parse without a
    // line here. Stopping on failure also keeps the next step from using data that did not parse.
    ASSERT_EQ(problems, Lines{});
    Lines lint;
    CheckFieldNeeds(*data, lint);
    Lines want;
    for (const std::string& l : c.lint) want.push_back("S.json: /objects/0/components/0/" + l);
    EXPECT_EQ(lint, want);

    Load(scene);
    // Three frames but one expected line per fact: a report repeated in each frame would make the
    // log longer than the wanted list.
    Frames(3);
    // The log names the component's real type, so facts inherited from Needy are still reported
    // under Needier.
    std::string type = c.component.find("Needier") != std::string::npos ? "Needier" : "Needy";
    want.clear();
    for (const std::string& l : c.runTime) want.push_back("error Test/A:" + type + "." + l);
    EXPECT_EQ(TakeLog(), want);
    // The next case loads under the same scene name, so this one has to go first; the unload is
    // asynchronous and gets a frame to happen in.
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(FieldCheckTest, ReportedOnceAndCheckedAgainWhenFoundEmpty) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Needy", "target": "B", "lights": ["A"],
    "curve": {"keys": [[0, 1]]}}]}, {"name": "B"}]})");
  Frames(1);
  Needy* needy = world.FindScene("Test")->Find("A")->GetComponent<Needy>();
  // With all facts met the check returns true and logs nothing, so the line expected at the end
  // can only come from losing B.
  EXPECT_TRUE(CheckFields(*needy));
  EXPECT_EQ(TakeLog(), Lines{});
  // Destruction waits for the end of the frame, so the target reads empty only after the step that
  // follows.
  Destroy(world.FindScene("Test")->Find("B"));
  Frames(1);
  // Four checks now fail, three through Checked and one through CheckFields, yet only one line may
  // be logged for this component and field.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Checked(*needy, needy->target), nullptr);
  EXPECT_FALSE(CheckFields(*needy));
  EXPECT_EQ(TakeLog(), Lines{"error Test/A:Needy.target: not set"});
}

TEST_F(FieldCheckTest, FieldsSetByCodeBeforeTheFirstFrameAreNotReported) {
  Scene* scene = Load(R"({"objects": [{"name": "A"}]})");
  GameObject* a = scene->Find("A");
  // The component is added with target, lights and curve all empty. No line may come from this
  // moment: the facts are first judged in the coming frame, after the assignments below.
  auto* needy = a->AddComponent<Needy>();
  needy->target = a->transform();
  needy->lights = {a};
  needy->curve.keys.push_back({0, 1, 0, 0});
  Frames(2);
  EXPECT_EQ(TakeLog(), Lines{});
}

}  // namespace
