// The scene loader: what a stage author sees for each mistake, and that a scene
// with any problem leaves the world untouched.
#include <gtest/gtest.h>

#include "platform/engine/SceneLimits.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;

// Gives JSON scene texts to the world's loader and checks both of its answers: the problem lines
// for a scene it refuses, and the live objects for one it accepts. Gadget is the component those
// texts name, with fields of many kinds and methods for events to call. Refused scenes go through
// Problems(), mostly from tables of BadCase rows, while valid ones go through the fixture's Load()
// and are then read back by object path. The fixture registers Gadget before a test body runs,
// since a type the registry lacks is itself a problem.
class Gadget : public Component {
 public:
  enum class Mode { Slow, Fast };
  // Argument-dependent lookup finds this friend from a Mode value alone. The names stand in the
  // order of the enumerators, so "fast" in a scene becomes Mode::Fast, and the problem line for a
  // wrong name lists them in the same order. A new enumerator needs its name here and a larger
  // array.
  friend std::array<const char*, 2> EnumNames(Mode) { return {"slow", "fast"}; }

  int count = 0;
  float speed = 0;
  Vec3 destination;
  Mode mode = Mode::Slow;
  std::string label;
  // A scene writes both references as object paths such as "B/C". For `target` the object itself
  // is enough; for `partner` the object found must also carry a Gadget, or the path is a problem.
  Ref<GameObject> target;
  Ref<Gadget> partner;
  SceneEvent onDone;
  TimeCurve curve;
  Template copy;
  // What the event methods leave behind: Ping adds to `pings`, Set overwrites `lastValue`. Neither
  // is reflected, so a scene text cannot set them and a changed value shows that a binding ran.
  int pings = 0;
  int lastValue = 0;

  void Ping() { ++pings; }
  void Set(int v) { lastValue = v; }
  void SetSpeed(float v) { speed = v; }

  // The quoted names are the keys a scene may use, and also the ones the loader picks from when it
  // suggests a near name. Renaming one changes the expected lines below.
  static void Reflect(Reflector<Gadget>& r) {
    r.Field("count", &Gadget::count);
    r.Field("speed", &Gadget::speed);
    r.Field("destination", &Gadget::destination);
    r.Field("mode", &Gadget::mode);
    r.Field("label", &Gadget::label);
    r.Field("target", &Gadget::target);
    r.Field("partner", &Gadget::partner);
    r.Field("onDone", &Gadget::onDone);
    r.Field("curve", &Gadget::curve);
    r.Field("copy", &Gadget::copy);
    r.Method("Ping", &Gadget::Ping);
    r.Method("Set", &Gadget::Set);
    r.Method("SetSpeed", &Gadget::SetSpeed);
  }
};

class SceneDataTest : public testsupport::EngineTest {
 protected:
  SceneDataTest() { TypeRegistry::Get().Register<Gadget>(); }

  // Loads a text that must be refused and returns its problem lines. The label "Bad.json" passed
  // here is the start of each expected line. The checks are EXPECT because gtest's fatal ASSERT
  // cannot be used in a function that returns a value; the lines are returned even when a check
  // fails.
  std::vector<std::string> Problems(const std::string& json) {
    std::vector<std::string> problems;
    EXPECT_FALSE(world.LoadSceneText(json, "Bad", "Bad.json", &problems));
    EXPECT_EQ(world.FindScene("Bad"), nullptr) << "a scene with problems must not load";
    return problems;
  }
};

// One row of a table: `what` names the row in a failure message, and `lines` is the whole expected
// list in order, so an extra line fails as much as a missing one.
struct BadCase {
  const char* what;
  const char* json;
  std::vector<std::string> lines;
};

TEST_F(SceneDataTest, EachMistakeHasItsLine) {
  // The path in each line leads to the value at fault, such as /objects/0/components/0/count. A
  // missing "type" has no value to point at, so its line names the component instead. A suggestion
  // appears only for a near name: "cuont" brings up "count", while "Gizmo" gets none.
  const BadCase cases[] = {
      {"vector of two", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "destination": [1, 2]}]}]})",
       {"Bad.json: /objects/0/components/0/destination: expected 3 numbers"}},
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Gizmo"}]}]})",
       {"Bad.json: /objects/0/components/0/type: unknown type \"Gizmo\""}},
      {"missing type", R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
       {"Bad.json: /objects/0/components/0: missing \"type\""}},
      {"unknown field", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "cuont": 1}]}]})",
       {"Bad.json: /objects/0/components/0/cuont: Gadget has no field \"cuont\"; did you mean \"count\"?"}},
      {"wrong value type", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "count": "three"}]}]})",
       {"Bad.json: /objects/0/components/0/count: expected an integer"}},
      {"enum by a name it lacks", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "mode": "medium"}]}]})",
       {"Bad.json: /objects/0/components/0/mode: expected one of \"slow\", \"fast\""}},
      {"unresolved path", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "target": "Door/Light"}]}]})",
       {"Bad.json: /objects/0/components/0/target: no object \"Door/Light\" in this scene"}},
      {"path to an object without the component", R"({"objects": [
          {"name": "A", "components": [{"type": "Gadget", "partner": "B"}]}, {"name": "B"}]})",
       {"Bad.json: /objects/0/components/0/partner: \"B\" has no Gadget"}},
      {"unknown method", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "onDone": [{"target": "A", "component": "Gadget", "method": "Pong"}]}]}]})",
       {"Bad.json: /objects/0/components/0/onDone/0/method: Gadget has no method \"Pong\"; did you mean \"Ping\"?"}},
      {"unknown key on an object", R"({"objects": [{"name": "A", "colour": [1, 0, 0]}]})",
       {"Bad.json: /objects/0/colour: unknown key (an object has name, active, position, rotation, "
        "scale, components, children)"}},
      {"unknown key on a scene", R"({"generator": "make_stages.py", "objects": []})",
       {"Bad.json: /generator: unknown key (a scene has objects, and generated)"}},
      {"a generated note that is not a text", R"({"generated": true, "objects": []})",
       {"Bad.json: /generated: expected a text (which script wrote this file)"}},
  };
  for (const BadCase& c : cases) EXPECT_EQ(Problems(c.json), c.lines) << c.what;
}

TEST_F(SceneDataTest, ABindingsIndexMustNameOneOfTheTargetsComponents) {
  const char* two = R"({"name": "Two", "components": [{"type": "Gadget"}, {"type": "Gadget"}]})";
  // Puts one binding into the onDone of the first object, so the index at fault has the same path
  // in each row. "Two" comes after the object that binds to it.
  auto scene = [&](const std::string& binding) {
    return std::string(R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "onDone": [)") + binding +
           "]}]}, " + two + "]}";
  };
  const std::string at = "Bad.json: /objects/0/components/0/onDone/0/index: ";
  // Indexes count from 0: "Two" has places 0 and 1, so 2 is the first one past them, and "A" has
  // only place 0. The last row is 2 to the 32nd, which would become 0, a valid index, if it were
  // cut to 32 bits before the check.
  const BadCase cases[] = {
      {"past two", R"({"target": "Two", "component": "Gadget", "index": 2, "method": "Ping"})",
       {at + "\"Two\" has 2 Gadget components, index 2 is past them"}},
      {"past one", R"({"target": "A", "component": "Gadget", "index": 1, "method": "Ping"})",
       {at + "\"A\" has 1 Gadget component, index 1 is past it"}},
      {"the object itself", R"({"target": "Two", "component": "GameObject", "index": 1, "method": "SetActive",
          "arg": true})",
       {at + "index 1 is past \"Two\" itself (a GameObject binding has index 0)"}},
      {"negative", R"({"target": "Two", "component": "Gadget", "index": -1, "method": "Ping"})",
       {at + "expected a whole number from 0 (the place among the target's components of the type)"}},
      {"not whole", R"({"target": "Two", "component": "Gadget", "index": 1.5, "method": "Ping"})",
       {at + "expected a whole number from 0 (the place among the target's components of the type)"}},
      {"past int", R"({"target": "Two", "component": "Gadget", "index": 4294967296, "method": "Ping"})",
       {at + "expected a whole number from 0 (the place among the target's components of the type)"}},
  };
  for (const BadCase& c : cases) EXPECT_EQ(Problems(scene(c.json)), c.lines) << c.what;
}

TEST_F(SceneDataTest, ABindingReachesTheComponentAtItsIndex) {
  // Index 1 sends Set to the second Gadget of "B". Index 0 and a binding without an index both
  // mean the first, which is why it ends with two pings.
  Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Gadget", "onDone": [
      {"target": "B", "component": "Gadget", "index": 1, "method": "Set", "arg": 7},
      {"target": "B", "component": "Gadget", "index": 0, "method": "Ping"},
      {"target": "B", "component": "Gadget", "method": "Ping"}]}]},
    {"name": "B", "components": [{"type": "Gadget"}, {"type": "Gadget"}]}]})");
  // The Gadgets are taken from the back of the list, so the test does not depend on what the
  // object keeps before them.
  const auto& list = world.Find("B")->components();
  auto* first = dynamic_cast<Gadget*>(list[list.size() - 2].get());
  auto* second = dynamic_cast<Gadget*>(list.back().get());
  ASSERT_TRUE(first && second);
  world.Find("A")->GetComponent<Gadget>()->onDone.Invoke();
  EXPECT_EQ(first->pings, 2);
  EXPECT_EQ(first->lastValue, 0);
  EXPECT_EQ(second->pings, 0);
  EXPECT_EQ(second->lastValue, 7);
}

TEST_F(SceneDataTest, UnknownNamesSuggestTheNearestKnownOne) {
  // The near misses are a dropped letter, swapped letters and wrong case. For a child the
  // suggestion is the full path, "Door/Light", which can be pasted into the scene. "Zq" is near
  // nothing in its scene, so its line ends without a suggestion.
  const BadCase cases[] = {
      {"object", R"({"objects": [{"name": "Door", "components": [{"type": "Gadget", "target": "Dor"}]}]})",
       {"Bad.json: /objects/0/components/0/target: no object \"Dor\" in this scene; did you mean \"Door\"?"}},
      {"child path", R"({"objects": [{"name": "Door", "children": [{"name": "Light"}],
          "components": [{"type": "Gadget", "target": "Door/Lihgt"}]}]})",
       {"Bad.json: /objects/0/components/0/target: no object \"Door/Lihgt\" in this scene; did you mean "
        "\"Door/Light\"?"}},
      {"type", R"({"objects": [{"name": "A", "components": [{"type": "Gadgte"}]}]})",
       {"Bad.json: /objects/0/components/0/type: unknown type \"Gadgte\"; did you mean \"Gadget\"?"}},
      {"binding component", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "onDone": [{"target": "A", "component": "gameobject", "method": "SetActive"}]}]}]})",
       {"Bad.json: /objects/0/components/0/onDone/0/component: unknown type \"gameobject\"; did you mean "
        "\"GameObject\"?"}},
      {"template or object", R"({"objects": [{"name": "Door", "components": [{"type": "Gadget", "copy": "Dor"}]}]})",
       {"Bad.json: /objects/0/components/0/copy: no object or template \"Dor\"; did you mean \"Door\"?"}},
      {"nothing near", R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "target": "Zq"}]}]})",
       {"Bad.json: /objects/0/components/0/target: no object \"Zq\" in this scene"}},
  };
  for (const BadCase& c : cases) EXPECT_EQ(Problems(c.json), c.lines) << c.what;
}

// Box2D and the renderer assume finite floats: a number no float holds is refused
// where it is written.
TEST_F(SceneDataTest, NumbersNoFloatHoldsAreProblems) {
  // The largest float is about 3.4028e38, so 1e39 fits a double but not a float. The first row
  // expects two lines, as one bad number does not hide the next. For a vector the path goes down
  // to the number, for a curve it stops at the key.
  const BadCase cases[] = {
      {"position", R"({"objects": [{"name": "A", "position": [1e300, 0, 0], "scale": [1, 1, -1e39]}]})",
       {"Bad.json: /objects/0/position/0: number out of range", "Bad.json: /objects/0/scale/2: number out of range"}},
      {"float field", R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "speed": 1e39}]}]})",
       {"Bad.json: /objects/0/components/0/speed: number out of range"}},
      {"vector field", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "destination": [0, 1e39, 0]}]}]})",
       {"Bad.json: /objects/0/components/0/destination/1: number out of range"}},
      {"curve key", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "curve": {"keys": [[0, 0], [1, 1e39]]}}]}]})",
       {"Bad.json: /objects/0/components/0/curve/keys/1: number out of range"}},
      {"binding argument", R"({"objects": [{"name": "A", "components": [
          {"type": "Gadget", "onDone": [{"target": "A", "component": "Gadget", "method": "SetSpeed", "arg": -1e39}]}]}]})",
       {"Bad.json: /objects/0/components/0/onDone/0/arg: out of range"}},
  };
  for (const BadCase& c : cases) EXPECT_EQ(Problems(c.json), c.lines) << c.what;
  // Just inside the range on both sides, so these numbers must load.
  Load(R"({"objects": [{"name": "A", "position": [3.4e38, 0, 0], "components": [{"type": "Gadget", "speed": -3.4e38}]}]})");
  EXPECT_EQ(world.Find("A")->GetComponent<Gadget>()->speed, -3.4e38f);
}

// Objects nested as deep as a file can write never overflow the stack: JSON past
// 512 levels is refused before it is read, children past 200 levels when they are.
TEST_F(SceneDataTest, DeepNestingAndTooManyObjectsAreProblems) {
  // Wraps an empty object in `levels` parents. Each parent adds two JSON levels, an object and an
  // array, so nested(201) is 405 levels deep: below the 512 of the parser check, which lets the
  // limit on children be tested by itself.
  auto nested = [](int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += R"({"name": "N", "children": [)";
      close += "]}";
    }
    return R"({"objects": [)" + open + "{}" + close + "]}";
  };
  auto lines = Problems(nested(10000));
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 tests only the start of the line, so the exact column is left open.
  EXPECT_EQ(lines[0].rfind("Bad.json: nested deeper than 512 levels at line 1, column ", 0), 0u) << lines[0];
  std::string deep = "/objects/0";
  for (int i = 0; i < 201; ++i) deep += "/children/0";
  EXPECT_EQ(Problems(nested(201)), std::vector<std::string>{"Bad.json: " + deep + ": children nested deeper than 200 levels"});
  Load(nested(200), "Deep");

  // The limits are not part of the fixture, so they are put back at the end; otherwise later tests
  // would load under a limit of 3 objects.
  SceneLimits saved = Limits();
  SetLimits({3, saved.maxCopies, saved.maxDepth});
  // Children count before the next sibling of their parent: A, B and C use up the 3, and D at
  // /objects/1 is the first too many. The fifth object adds no second line.
  EXPECT_EQ(Problems(R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C"}]}, {"name": "D"}, {}]})"),
            std::vector<std::string>{"Bad.json: /objects/1: more than 3 objects (the limit of one scene)"});
  SetLimits(saved);
}

TEST_F(SceneDataTest, ArgumentMismatchesAreReported) {
  auto lines = Problems(R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "onDone": [
      {"target": "A", "component": "Gadget", "method": "Set", "arg": "x"},
      {"target": "A", "component": "Gadget", "method": "Ping", "arg": 3},
      {"target": "A", "component": "Gadget", "method": "Set"}]}]}]})");
  // Stops here on a wrong count, then checks only that line i belongs to binding i; the wording
  // after the path is free.
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind("Bad.json: /objects/0/components/0/onDone/" + std::to_string(i), 0), 0u) << lines[i];
}

// Structure (objects, types) is checked in the first pass, values in the second.
TEST_F(SceneDataTest, SeveralProblemsInOneFileAllReported) {
  auto lines = Problems(R"({"objects": [
    {"name": "A", "position": [0, 1], "components": [
      {"type": "Gadget", "speed": true, "target": "Nowhere"},
      {"type": "Gizmo"}],
     "children": [{"name": "B", "components": [{"type": "Gadget", "count": 1.5}]}]}]})");
  // The order shows the two passes: the unknown type of component 1 comes before the bad speed of
  // component 0. An object's own position belongs to the first pass. The unknown component does
  // not keep its neighbours or the child from being checked.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Bad.json: /objects/0/position: expected 3 numbers",
                       "Bad.json: /objects/0/components/1/type: unknown type \"Gizmo\"",
                       "Bad.json: /objects/0/components/0/speed: expected a number",
                       "Bad.json: /objects/0/components/0/target: no object \"Nowhere\" in this scene",
                       "Bad.json: /objects/0/children/0/components/0/count: expected an integer",
                   }));
}

TEST_F(SceneDataTest, ParseErrorNamesLineAndColumn) {
  auto lines = Problems("{\"objects\": [\n  {\"name\": \"A\",,}\n]}");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Bad.json: parse error at line 2, column ", 0), 0u) << lines[0];
}

TEST_F(SceneDataTest, NumberTooLargeForADoubleIsAProblemNotACrash) {
  // Not even a double holds 1e999, so the JSON parser itself gives up and the line has no path,
  // unlike 1e300 above, which parses and is refused at its place.
  EXPECT_EQ(Problems(R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})"),
            (std::vector<std::string>{"Bad.json: number overflow parsing '1e999'"}));
}

TEST_F(SceneDataTest, GoodSceneSetsFieldsResolvesReferencesAndWiresEvents) {
  // "A" refers to "B" and "B/C", which stand later in the text, so references must be resolved
  // once the objects exist.
  Load(R"({"objects": [
    {"name": "A", "position": [1, 2, 3], "components": [{"type": "Gadget", "count": 4, "speed": 0.5,
      "destination": [10, 0, 0], "mode": "fast", "label": "한글", "target": "B/C", "partner": "B",
      "onDone": [{"target": "B", "component": "Gadget", "method": "Set", "arg": 7},
                 {"target": "B", "component": "Gadget", "method": "Ping"},
                 {"target": "B/C", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
    {"name": "B", "components": [{"type": "Gadget"}], "children": [{"name": "C"}]}]})");
  auto* a = world.Find("A")->GetComponent<Gadget>();
  auto* b = world.Find("B")->GetComponent<Gadget>();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->count, 4);
  EXPECT_FLOAT_EQ(a->speed, 0.5f);
  EXPECT_EQ(a->destination, (Vec3{10, 0, 0}));
  EXPECT_EQ(a->mode, Gadget::Mode::Fast);
  EXPECT_EQ(a->label, "한글");
  EXPECT_EQ(a->target.Get(), world.Find("B/C"));
  EXPECT_EQ(a->partner.Get(), b);
  EXPECT_EQ(a->transform()->position(), (Vec3{1, 2, 3}));
  // Comes after the check of `target`, because the third binding deactivates "B/C" and Find then
  // no longer returns it.
  a->onDone.Invoke();
  EXPECT_EQ(b->lastValue, 7);
  EXPECT_EQ(b->pings, 1);
  EXPECT_EQ(world.Find("B/C"), nullptr);  // deactivated
}

}  // namespace
