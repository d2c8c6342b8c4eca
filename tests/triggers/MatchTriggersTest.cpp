// The matching triggers with real colliders and bodies: pieces (a collider on a
// kinematic body, moved by code) entering and leaving slots (trigger volumes),
// one physics step per frame. What counts as a match, what each trigger fires
// and in which order, and what callbacks that re-enter lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Register.h"
#include "triggers/MatchCountEventTrigger.h"
#include "triggers/MatchGroupEventTrigger.h"
#include "triggers/MatchValueEventTrigger.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using triggertest::Lines;

// Notes the world position of `watched` each time Note is called: shows where
// an object is at the moment an event fires.
class PositionNote : public engine::Component {
 public:
  void Note() {
    engine::Vec3 p = watched->position();
    char line[64];
    std::snprintf(line, sizeof line, "at %g %g", p.x, p.y);
    testsupport::Moments().push_back(line);
  }
  static void Reflect(engine::Reflector<PositionNote>& r) {
    r.Base<engine::Component>();
    r.Field("watched", &PositionNote::watched);
    r.Method("Note", &PositionNote::Note);
  }

 private:
  engine::Ref<engine::Transform> watched;
};

class MatchTriggersTest : public triggertest::TriggerTest {
 protected:
  MatchTriggersTest() {
    engine::TypeRegistry::Get().Register<PositionNote>();
    engine::AddPhysics(world);
    world.time().fixedDeltaTime = 0.02f;
  }
  // One frame with one physics step.
  void Step(int n = 1) { Frames(n, 0.02f); }
  void Move(const char* path, float x, float y = 0) { At(path)->SetPosition({x, y, 0}); }
  // Events since the last look, without their frame numbers.
  Lines Fired() {
    Lines out;
    for (const std::string& e : Events()) out.push_back(e.substr(e.find(' ') + 1));
    return out;
  }
  void Unload() {
    world.UnloadSceneAsync("Test");
    Step();
    Messages();
  }
};

// A piece: a box collider on a kinematic body, with a match number.
std::string Piece(const std::string& name, int number, float x, const std::string& more = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [
    {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Rigidbody2D", "bodyType": "kinematic"},
    {"type": "MatchObject", "matchNumber": )" + std::to_string(number) + "}" + more + "]}";
}
// A slot: a trigger box with a MatchEventTrigger reporting to Group.
std::string Slot(const std::string& name, int number, float x, const std::string& more = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 5, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "MatchEventTrigger", "matchNumber": )" + std::to_string(number) + R"(, "matchGroupEventTrigger": "Group")" +
         more + "}]}";
}
std::string Group(int slots, const std::string& more = "") {
  std::string list;
  for (int i = 1; i <= slots; ++i) list += std::string(i > 1 ? ", " : "") + "\"S" + std::to_string(i) + "\"";
  return R"({"name": "Group", "components": [{"type": "MatchGroupEventTrigger", "matchEventTriggers": [)" + list +
         "]" + more + "}]}";
}

const char* const kSlotIn = "S1:MatchEventTrigger.activeEvent";
const char* const kSlotOut = "S1:MatchEventTrigger.finishEvent";
const char* const kGroupIn = "Group:MatchGroupEventTrigger.activeEvent";
const char* const kGroupOut = "Group:MatchGroupEventTrigger.finishEvent";
const char* const kClear = "Group:MatchGroupEventTrigger.matchClearEvent";

TEST_F(MatchTriggersTest, OnlyTheSameNumberMatches) {
  struct Case {
    const char* what;
    std::string piece;
    Lines enter, leave;
  };
  const Case cases[] = {
      {"number 2 into slot 3", Piece("P", 2, -5), {}, {}},
      {"number 3 into slot 3: slot, group, clear", Piece("P", 3, -5), {kSlotIn, kGroupIn, kClear}, {kSlotOut, kGroupOut}},
      {"no MatchObject", R"({"name": "P", "position": [-5, 0, 0], "components": [
         {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Rigidbody2D", "bodyType": "kinematic"}]})",
       {}, {}},
      {"a MatchObject on the parent does not count", R"({"name": "P", "position": [-5, 0, 0], "components": [
         {"type": "MatchObject", "matchNumber": 3}], "children": [{"name": "Shape", "components": [
         {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Rigidbody2D", "bodyType": "kinematic"}]}]})",
       {}, {}},
      // Neither side has a body: the pair never reports.
      {"a piece without a body", R"({"name": "P", "position": [-5, 0, 0], "components": [
         {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "MatchObject", "matchNumber": 3}]})",
       {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(R"({"objects": [)" + Slot("S1", 3, 0) + "," + Group(1) + "," + c.piece + "]}");
    Step();
    Move("P", 0, 5);
    Step();
    EXPECT_EQ(Fired(), c.enter);
    Move("P", -5, 5);
    Step();
    EXPECT_EQ(Fired(), c.leave);
    Unload();
  }
}

TEST_F(MatchTriggersTest, TheGroupCountsEntriesNotSlots) {
  Load(R"({"objects": [)" + Slot("S1", 1, 0) + "," + Slot("S2", 1, 3) + "," + Slot("S3", 1, 6) + "," + Group(3) +
       "," + Piece("A", 1, -5) + "," + Piece("B", 1, -8) + "," + Piece("C", 1, -11) + "," + Piece("D", 1, -14) + "]}");
  Step();
  struct Move_ {
    const char* piece;
    float x, y;
    bool cleared;  // matchClearEvent fired on this move
  };
  const Move_ moves[] = {
      {"A", 0, 5, false},   // 1
      {"B", 3, 5, false},   // 2
      {"C", 6, 5, true},    // 3: every slot filled
      {"C", -11, 0, false}, // 2: an exit marks nothing
      {"C", 6, 5, true},    // 3 again
      {"D", 0, 5, false},   // 4: a second piece in a filled slot, past the count
      {"D", -14, 0, false}, // 3: leaving brings it back to three, but no entry
      {"A", -5, 0, false},  // 2
      {"A", 0, 5, true},    // 3 on an entry
  };
  for (const Move_& m : moves) {
    SCOPED_TRACE(std::string(m.piece) + " to " + std::to_string(m.x));
    Move(m.piece, m.x, m.y);
    Step();
    Lines fired = Fired();
    bool cleared = std::find(fired.begin(), fired.end(), kClear) != fired.end();
    EXPECT_EQ(cleared, m.cleared);
  }
}

TEST_F(MatchTriggersTest, ReenteringCallbacksSeeTheOrderOfWork) {
  struct Case {
    const char* what;
    std::string slotMore, groupMore;
    Lines enter;
  };
  // The slot's activeEvent switches the piece off: its exit is delivered inside
  // the callback, so the one-slot group counts it down before the entry counts
  // it up (0, -1, 0) and never completes.
  const std::string pieceOff = R"(, "activeEvent": [{"target": "P", "component": "GameObject", "method": "SetActive",
                                    "arg": false}])";
  // The group's activeEvent reports a second entry once (through a toggle): that
  // inner entry counts first and completes the one-slot group; the outer one
  // then takes the count past it.
  const std::string twice = R"(, "activeEvent": [{"target": "Toggle", "component": "BoolEventTrigger", "method": "Input"}])";
  const Case cases[] = {
      {"piece switched off by the slot", pieceOff, "", {kSlotIn, kSlotOut, kGroupOut, kGroupIn}},
      {"the group fires before it counts", "", twice,
       {kSlotIn, kGroupIn, "Toggle:BoolEventTrigger.activeEvent", kGroupIn, "Toggle:BoolEventTrigger.finishEvent", kClear}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(R"({"objects": [)" + Slot("S1", 1, 0, c.slotMore) + "," + Group(1, c.groupMore) + "," + Piece("P", 1, -5) +
         R"(, {"name": "Toggle", "components": [{"type": "BoolEventTrigger", "activeEvent": [
           {"target": "Group", "component": "MatchGroupEventTrigger", "method": "Active"}]}]}]})");
    Step();
    Move("P", 0, 5);
    Step();
    EXPECT_EQ(Fired(), c.enter);
    Unload();
  }
}

TEST_F(MatchTriggersTest, SlotsWorkIn3DTheOthersIgnoreIt) {
  Load(R"({"objects": [
    {"name": "Slot", "position": [0, 5, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
      {"type": "MatchEventTrigger", "matchNumber": 4, "matchGroupEventTrigger": "Group"},
      {"type": "MatchTimeEventTrigger", "matchNumber": 4, "time": 0.01},
      {"type": "TeleportEventTrigger", "targetPosition": [9, 9, 0]}]},
    {"name": "Group", "components": [{"type": "MatchGroupEventTrigger", "matchEventTriggers": ["Slot"]}]},
    {"name": "Ball", "position": [-5, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.5},
      {"type": "MatchObject", "matchNumber": 4}, {"type": "TeleportObject", "targetTransform": "Ball"}]}]})");
  Step();
  Move("Ball", 0, 5);
  Step(3);
  EXPECT_EQ(Fired(), (Lines{"Slot:MatchEventTrigger.activeEvent", kGroupIn, kClear}));
  EXPECT_EQ(At("Ball")->position().x, 0.0f);  // not teleported
  Move("Ball", 0, -5);
  Step();
  EXPECT_EQ(Fired(), (Lines{"Slot:MatchEventTrigger.finishEvent", kGroupOut}));
}

// The first frame on which `frames` sums of 0.02 s strictly exceed `limit`.
int FirstFramePast(float limit) {
  float t = 0;
  int n = 0;
  while (!(t > limit)) {
    t += 0.02f;
    ++n;
  }
  return n;
}

TEST_F(MatchTriggersTest, TimeZoneCompletesOnceAfterTheTime) {
  const std::string zone = R"({"name": "Flag", "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
      {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.0MORE}]})";
  struct Case {
    const char* what;
    std::string more;
    std::string script;  // per frame: a/b move piece A/B in, x/y move it out, . wait
    Lines events;        // "FRAME EVENT", frames from the first of the script
  };
  const int past = FirstFramePast(1.0f);  // frames the piece must stay, counting the entry's
  std::string stay(past + 5, '.');
  std::string half(24, '.');
  const std::string self = R"(, "activeEvent": [{"target": "Flag", "component": "MatchTimeEventTrigger", "method": "Finish"}])";
  const Case cases[] = {
      {"stays: complete once", "", "a" + stay, {"0 activeEvent", std::to_string(past - 1) + " completeEvent"}},
      {"leaves after half a second", "", "a" + half + "x" + stay, {"0 activeEvent", "25 finishEvent"}},
      {"leaving after complete still fires finish", "", "a" + stay + "x",
       {"0 activeEvent", std::to_string(past - 1) + " completeEvent", std::to_string(past + 6) + " finishEvent"}},
      {"a second piece restarts the timing", "", "a" + half + "b" + stay,
       {"0 activeEvent", "25 activeEvent", std::to_string(25 + past - 1) + " completeEvent"}},
      {"any piece leaving stops it", "", "a" + half + "b" + half + "y" + stay,
       {"0 activeEvent", "25 activeEvent", "50 finishEvent"}},
      // Active resets before it fires: the callback's Finish stops the timing for good.
      {"activeEvent calling Finish", self, "a" + stay, {"0 activeEvent", "0 finishEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string z = zone;
    z.replace(z.find("MORE"), 4, c.more);
    Load(R"({"objects": [)" + z + "," + Piece("A", 1, -5) + "," + Piece("B", 1, -8) + "," + Piece("N", 2, -11) + "]}");
    Step();
    Move("N", 0);  // another number inside all along: ignored
    Step();
    Events();
    int first = world.time().frameCount + 1;
    for (char op : c.script) {
      if (op == 'a') Move("A", 0);
      if (op == 'b') Move("B", 0);
      if (op == 'x') Move("A", -5);
      if (op == 'y') Move("B", -8);
      Step();
    }
    Lines got;
    for (const std::string& e : Events())
      got.push_back(std::to_string(std::stoi(e) - first) + " " + e.substr(e.rfind('.') + 1));
    EXPECT_EQ(got, c.events);
    Unload();
  }
}

TEST_F(MatchTriggersTest, CountFlags) {
  Load(R"({"objects": [{"name": "Gap", "components": [{"type": "MatchCountEventTrigger", "count": 3}]}]})");
  Step();
  auto* gap = Get<MatchCountEventTrigger>("Gap");
  struct Op {
    char op;  // u: CountUp, d: CountDown
    int index;
    Lines events;
  };
  const Op ops[] = {
      {'u', 0, {"activeEvent"}},
      {'u', 2, {"activeEvent"}},
      {'u', 1, {"activeEvent", "successEvent"}},
      {'u', 1, {"activeEvent", "successEvent"}},  // every call while all are raised
      {'d', 1, {"finishEvent"}},
      {'d', 1, {"finishEvent"}},
      {'u', 1, {"activeEvent", "successEvent"}},
      {'u', 3, {}},  // outside: refused
      {'d', -1, {}},
  };
  for (const Op& o : ops) {
    SCOPED_TRACE(std::string(1, o.op) + std::to_string(o.index));
    if (o.op == 'u') gap->CountUp(o.index);
    if (o.op == 'd') gap->CountDown(o.index);
    Lines got;
    for (const std::string& e : Events()) got.push_back(e.substr(e.rfind('.') + 1));
    EXPECT_EQ(got, o.events);
  }
  EXPECT_EQ(Messages(), (Lines{"error Test/Gap:MatchCountEventTrigger.CountUp(3): index is outside countList (3 flags)",
                               "error Test/Gap:MatchCountEventTrigger.CountDown(-1): index is outside countList (3 flags)"}));
}

TEST_F(MatchTriggersTest, CountFlagsFromBindingsAndReentry) {
  // Bound from scene data, with the index as the binding's argument; the
  // success callback lowers flag 1 again, so each up-count of flag 1 completes
  // the set anew.
  Load(R"({"objects": [
    {"name": "Gap", "components": [{"type": "MatchCountEventTrigger", "count": 2,
      "successEvent": [{"target": "Gap", "component": "MatchCountEventTrigger", "method": "CountDown", "arg": 1}]}]},
    {"name": "D3", "components": [{"type": "BaseEventTrigger",
      "activeEvent": [{"target": "Gap", "component": "MatchCountEventTrigger", "method": "CountUp", "arg": 0}],
      "finishEvent": [{"target": "Gap", "component": "MatchCountEventTrigger", "method": "CountUp", "arg": 1}]}]},
    {"name": "Zero", "components": [{"type": "MatchCountEventTrigger"}]}]})");
  Step();
  Get<BaseEventTrigger>("D3")->Active();
  Get<BaseEventTrigger>("D3")->Finish();
  Get<BaseEventTrigger>("D3")->Finish();
  Lines got;
  for (const std::string& e : Events()) got.push_back(e.substr(e.find(' ') + 1));
  EXPECT_EQ(got, (Lines{"D3:BaseEventTrigger.activeEvent", "Gap:MatchCountEventTrigger.activeEvent",
                        "D3:BaseEventTrigger.finishEvent", "Gap:MatchCountEventTrigger.activeEvent",
                        "Gap:MatchCountEventTrigger.successEvent", "Gap:MatchCountEventTrigger.finishEvent",
                        "D3:BaseEventTrigger.finishEvent", "Gap:MatchCountEventTrigger.activeEvent",
                        "Gap:MatchCountEventTrigger.successEvent", "Gap:MatchCountEventTrigger.finishEvent"}));
  // No flags: every check of an empty set succeeds, but no index is valid.
  Get<MatchCountEventTrigger>("Zero")->CountUp(0);
  EXPECT_EQ(Events(), Lines{});
}

TEST_F(MatchTriggersTest, ValuesMatchPositionByPosition) {
  Load(R"({"objects": [{"name": "Lock", "components": [{"type": "MatchValueEventTrigger", "valueList": [4, 2]}]}]})");
  Step();
  auto* lock = Get<MatchValueEventTrigger>("Lock");
  struct Op {
    const char* what;
    std::function<void()> run;
    Lines events;
  };
  const Op ops[] = {
      {"4 at 0", [&] { lock->InputValue(0, 4); }, {"activeEvent"}},
      {"2 at 1", [&] { lock->InputValue(1, 2); }, {"activeEvent", "finishEvent"}},
      {"2 at 1 again", [&] { lock->InputValue(1, 2); }, {"activeEvent", "finishEvent"}},
      {"Initialize fires nothing", [&] { lock->Initialize(); }, {}},
      {"after it, 2 at 1 alone", [&] { lock->InputValue(1, 2); }, {"activeEvent"}},
      {"position outside", [&] { lock->InputValue(2, 9); }, {}},
      {"expected list cleared: anything matches", [&] {
         lock->SetListClear();
         lock->InputValue(0, 7);
       }, {"activeEvent", "finishEvent"}},
      {"three expected, two entered: never", [&] {
         for (int v : {7, 2, 5}) lock->SetValue(v);
         lock->InputValue(1, 2);
       }, {"activeEvent"}},
  };
  for (const Op& o : ops) {
    SCOPED_TRACE(o.what);
    o.run();
    Lines got;
    for (const std::string& e : Events()) got.push_back(e.substr(e.rfind('.') + 1));
    EXPECT_EQ(got, o.events);
  }
  EXPECT_EQ(lock->GetvalueListCount(), 3);
  EXPECT_EQ(lock->GetValue(2), 5);
  EXPECT_EQ(Messages(), (Lines{"error Test/Lock:MatchValueEventTrigger.InputValue(2): position is outside "
                               "insertValueList (2 values)",
                               "error Test/Lock:MatchValueEventTrigger.valueList: longer than insertValueList"}));
}

TEST_F(MatchTriggersTest, ASharedValueListIsSeenAsTheCallerChangesIt) {
  Load(R"({"objects": [{"name": "Lock", "components": [{"type": "MatchValueEventTrigger", "valueList": [1, 1]}]}]})");
  Step();
  auto* lock = Get<MatchValueEventTrigger>("Lock");
  auto mine = std::make_shared<std::vector<int>>(std::vector<int>{3, 0});
  lock->SetValueList(mine);
  EXPECT_EQ(&lock->GetValueList(), mine.get());
  lock->InputValue(0, 3);
  (*mine)[0] = 8;  // the caller changes its list: the next check uses it
  lock->InputValue(1, 0);
  lock->InputValue(0, 8);
  Lines got;
  for (const std::string& e : Events()) got.push_back(e.substr(e.rfind('.') + 1));
  EXPECT_EQ(got, (Lines{"activeEvent", "finishEvent", "activeEvent", "activeEvent", "finishEvent"}));
  lock->SetValueList(nullptr);
  EXPECT_EQ(lock->GetValueList().size(), 2u);
  EXPECT_EQ(Messages(), Lines{"error Test/Lock:MatchValueEventTrigger.SetValueList: no list given"});
}

const std::string kNotes = R"(, "activeEvent": [{"target": "Note", "component": "PositionNote", "method": "Note"}],
  "finishEvent": [{"target": "Note", "component": "PositionNote", "method": "Note"}])";

TEST_F(MatchTriggersTest, TeleportMovesBetweenItsTwoEvents) {
  struct Case {
    const char* what;
    std::string edge;   // the TeleportEventTrigger's fields
    std::string piece;  // Letter's own extra components
    const char* moved;  // the object whose position is checked
    Lines notes;
    engine::Vec3 end;
  };
  const std::string toSelf = R"(, {"type": "TeleportObject", "targetTransform": "Bag/Letter"})";
  const Case cases[] = {
      {"to the marker where it is now", R"("targetTransform": "Marker")", toSelf, "Bag/Letter",
       {"at 0 0", "at 7 7"}, {7, 7, 0}},
      {"to the position without a marker", R"("targetPosition": [-3, 4, 0])", toSelf, "Bag/Letter",
       {"at 0 0", "at -3 4"}, {-3, 4, 0}},
      {"without a TeleportObject nothing happens", R"("targetPosition": [-3, 4, 0])", "", "Bag/Letter", {}, {0, 0, 0}},
      {"moving the parent moves the letter with it", R"("targetPosition": [-3, 4, 0])",
       R"(, {"type": "TeleportObject", "targetTransform": "Bag"})", "Bag", {"at 0 0", "at -3 4"}, {-3, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(R"({"objects": [
      {"name": "Edge", "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
        {"type": "TeleportEventTrigger", )" + c.edge + kNotes + R"(}]},
      {"name": "Marker", "position": [2, 2, 0]},
      {"name": "Note", "components": [{"type": "PositionNote", "watched": "Bag/Letter"}]},
      {"name": "Bag", "children": [{"name": "Letter", "position": [-5, 0, 0], "components": [
        {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Rigidbody2D", "bodyType": "kinematic"})" +
         c.piece + "]}]}]}");
    Step();
    Move("Marker", 7, 7);  // moved after the start: the teleport reads it at entry
    Move("Bag/Letter", 0);
    Step();
    engine::Vec3 p = At(c.moved)->position();
    EXPECT_EQ(p.x, c.end.x);
    EXPECT_EQ(p.y, c.end.y);
    if (std::string(c.moved) == "Bag") {
      EXPECT_EQ(At("Bag/Letter")->position().x, -3.0f);  // the child went with it
    }
    Step(2);  // leaving the volume fires nothing
    Lines events;
    for (const std::string& e : Events()) events.push_back(e.substr(e.rfind('.') + 1));
    EXPECT_EQ(events, c.notes.empty() ? Lines{} : (Lines{"activeEvent", "finishEvent"}));
    EXPECT_EQ(testsupport::Moments(), c.notes);
    testsupport::Moments().clear();
    Unload();
  }
}

}  // namespace
