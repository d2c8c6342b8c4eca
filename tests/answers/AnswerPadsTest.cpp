// The number pad, the letter wheel and the count-down text: what each key shows,
// what fires and in which order.
#include <gtest/gtest.h>

#include <string>

#include "answers/EnglishPad.h"
#include "answers/NumberPad.h"
#include "answers/TextCountDown.h"
#include "support/StageFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using stagetest::Lines;
using stagetest::TallyCall;

// Plays keys into the pads and compares the shown text and the events fired, in order. Each scene
// is built from JSON in which the component's events are bound to Tally objects; Take() then hands
// over the names of the tallies called since it was last asked, and Messages() does the same for
// logged lines. A main scene is loaded only where the stage clear matters, and its StageClear
// comes before the pad's own event. The letter wheel has a fixture of its own, further down.
class AnswerPadsTest : public stagetest::StageTest {
 protected:
  void LoadPad(int answer) {
    Load(std::string(R"({"objects": [
      {"name": "PadClear", "components": [{"type": "Tally"}]},
      {"name": "PadFail", "components": [{"type": "Tally"}]},
      {"name": "Key", "components": [{"type": "Tally"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Shown", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "0"}]}]},
      {"name": "Pad", "components": [{"type": "NumberPad", "text": "Canvas/Shown", "answer": )") +
         std::to_string(answer) + R"(, "clearEvent": )" + TallyCall("PadClear") + R"(, "failEvent": )" +
         TallyCall("PadFail") + R"(, "inputEvent": )" + TallyCall("Key") + R"(}]}]})");
  }
  NumberPad* Pad() { return Get<NumberPad>("Pad"); }
};

TEST_F(AnswerPadsTest, NumberPadEntryDeletesAndAnswers) {
  struct Case {
    const char* what;
    int answer;
    const char* keys;  // digits, d: Delete, c: AnswerCheck
    Lines texts;       // the pad's text after each key (not after c)
    Lines fired;       // tallies in order (keys not listed)
  };
  // The two long cases mark the edge of the entry limit: 9999999 and 10000000 still take another
  // digit, 99999999 does not. In the delete case three deletes empty 123 and the fourth leaves the
  // 0 as it is.
  const Case cases[] = {
      {"right answer clears through the main scene first", 1234, "1234c", {"1", "12", "123", "1234"},
       {"StageClear", "PadClear"}},
      {"deletes walk back to 0 and a fourth does nothing", 1, "123ddd" "d", {"1", "12", "123", "12", "1", "0", "0"}, {}},
      {"leading zeros are keys of their own", 7, "007ddd", {"0", "0", "7", "0", "0", "0"}, {}},
      {"eight digits, then the ninth is refused", 0, "999999999", {"9", "99", "999", "9999", "99999", "999999",
       "9999999", "99999999", "99999999"}, {}},
      {"10000000 is the one 8-digit number that takes a ninth", 0, "100000005", {"1", "10", "100", "1000", "10000",
       "100000", "1000000", "10000000", "100000005"}, {}},
      {"answer 0 with nothing entered clears", 0, "c", {}, {"StageClear", "PadClear"}},
      {"a wrong answer fails and leaves the entry", 5, "12c", {"1", "12"}, {"PadFail"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets both scenes anew, so an entry or a cleared stage can't reach the next one.
    LoadMain();
    LoadPad(c.answer);
    Lines texts, fired;
    for (const char* k = c.keys; *k; ++k) {
      if (*k == 'c') Pad()->AnswerCheck();
      else if (*k == 'd') Pad()->Delete();
      else Pad()->NumberInput(*k - '0');
      if (*k != 'c') texts.push_back(TextOf("Canvas/Shown"));
    }
    // Key presses are left out here because they would bury the order of the clear and fail
    // events.
    for (const std::string& t : Take())
      if (t != "Key") fired.push_back(t);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(fired, c.fired);
    // Checking the answer must not alter the text, so it still shows the last key's result, or the
    // initial 0 when no key was pressed.
    EXPECT_EQ(TextOf("Canvas/Shown"), c.texts.empty() ? "0" : c.texts.back());
    // Both scenes go before the next case loads scenes with the same names; the frame lets the
    // unloading finish.
    world.UnloadSceneAsync("Test");
    world.UnloadSceneAsync("MainScene");
    Frames(1);
  }
}

TEST_F(AnswerPadsTest, EveryKeyFiresInputEventAndAKeyOutsideTheDigitsIsIgnoredWithOneLine) {
  LoadMain();
  LoadPad(5);
  // Drops lines logged while loading, so that the comparison below sees only those from the keys.
  Messages();
  for (int key : {9, 9, 9, 9, 9, 9, 9, 9, 9}) Pad()->NumberInput(key);  // the ninth is refused
  Pad()->NumberInput(12);
  Pad()->NumberInput(-1);
  Pad()->Delete();
  EXPECT_EQ(Take(), Lines(11, "Key"));
  // Eight nines were accepted, the ninth and the two keys outside the range changed nothing, and
  // Delete took one off, which leaves seven.
  EXPECT_EQ(TextOf("Canvas/Shown"), "9999999");
  EXPECT_EQ(Messages(), (Lines{"error Test/Pad:NumberPad: NumberInput(12) is not a key from 0 to 9; ignored",
                               "error Test/Pad:NumberPad: NumberInput(-1) is not a key from 0 to 9; ignored"}));
}

TEST_F(AnswerPadsTest, RightAnswerWithNoMainSceneStillFiresClearEventAfterOneLine) {
  // LoadMain is left out on purpose: the pad must log the missing main scene and still fire its
  // own event.
  LoadPad(3);
  Messages();
  Pad()->NumberInput(3);
  Pad()->AnswerCheck();
  EXPECT_EQ(Take(), (Lines{"Key", "PadClear"}));
  EXPECT_EQ(Messages(), (Lines{"error Test/Pad:NumberPad: no main scene registered to clear the stage"}));
}

class EnglishPadTest : public stagetest::StageTest {
 protected:
  // `letters` letter objects, object 0 shown.
  void LoadWheel(int letters, int answer) {
    // The same names go into two lists: the objects themselves and the wheel's references to them.
    std::string objects, list;
    for (int i = 0; i < letters; ++i) {
      objects += std::string(i ? "," : "") + R"({"name": "L)" + std::to_string(i) + R"(", "active": )" +
                 (i == 0 ? "true" : "false") + "}";
      list += std::string(i ? "," : "") + "\"L" + std::to_string(i) + "\"";
    }
    // With no letters the comma is left out too, or the JSON would start with an empty element.
    Load(R"({"objects": [)" + objects + (letters ? "," : "") + R"(
      {"name": "Right", "components": [{"type": "Tally"}]},
      {"name": "Wrong", "components": [{"type": "Tally"}]},
      {"name": "Wheel", "components": [{"type": "EnglishPad", "text": [)" + list + R"(], "answer": )" +
         std::to_string(answer) + R"(, "successEvent": )" + TallyCall("Right") + R"(, "failEvent": )" +
         TallyCall("Wrong") + "}]}]}");
  }
  // Gives an index only if exactly one letter is active. None or several give -1, so a turn that
  // leaves the old letter visible fails the test.
  int Shown(int letters) {
    int shown = -1, count = 0;
    for (int i = 0; i < letters; ++i)
      if (world.FindScene("Test")->Find("L" + std::to_string(i))->activeSelf()) shown = i, ++count;
    return count == 1 ? shown : -1;
  }
};

TEST_F(EnglishPadTest, StartReportThenEachTurnReportsAndWrapsRound) {
  LoadWheel(26, 3);
  EXPECT_EQ(Take(), Lines{});  // nothing before the first frame
  Frames(1);
  // The start report compares letter 0 with answer 3.
  EXPECT_EQ(Take(), Lines{"Wrong"});
  auto* wheel = Get<EnglishPad>("Wheel");
  for (int i = 0; i < 3; ++i) wheel->Up();
  // The turns reach letters 1, 2 and 3, and only the last is the answer.
  EXPECT_EQ(Take(), (Lines{"Wrong", "Wrong", "Right"}));
  EXPECT_EQ(Shown(26), 3);
  // From 3 the turns go to 2, 1, 0 and then 25.
  for (int i = 0; i < 4; ++i) wheel->Down();
  EXPECT_EQ(Shown(26), 25);  // down from 0 wraps to the last letter
  wheel->Up();
  EXPECT_EQ(Shown(26), 0);  // up from the last wraps to the first
  // Four turns down and one up, none of which lands on letter 3.
  EXPECT_EQ(Take(), Lines(5, "Wrong"));
}

TEST_F(EnglishPadTest, AnswerZeroSucceedsOnceBeforeTheFirstFrameAndAnEmptyWheelNeverTurns) {
  LoadWheel(1, 0);
  Frames(2);
  // Letter 0 is already the answer, and the second frame does not report it again.
  EXPECT_EQ(Take(), Lines{"Right"});
  world.UnloadSceneAsync("Test");
  Frames(1);
  LoadWheel(0, 0);
  Frames(1);
  // Drops whatever the empty wheel reported at its start, as only the turns are checked.
  Take();
  Get<EnglishPad>("Wheel")->Up();
  Get<EnglishPad>("Wheel")->Down();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(AnswerPadsTest, TextCountDownShowsThenLowersWithNoFloor) {
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "x"}]}]},
    {"name": "Clock", "components": [{"type": "TextCountDown", "targetText": "Canvas/Count"}]}]})");
  auto* clock = Get<TextCountDown>("Clock");
  Lines shown;
  for (int i = 0; i < 10; ++i) {
    clock->CountDown();
    shown.push_back(TextOf("Canvas/Count"));
  }
  // The first call shows 8 in place of the x, and the tenth goes past 0 to -1.
  EXPECT_EQ(shown, (Lines{"8", "7", "6", "5", "4", "3", "2", "1", "0", "-1"}));
  clock->Delet();
  EXPECT_EQ(TextOf("Canvas/Count"), "");
  // Delet blanked only the text: the count goes on from -1 to -2.
  clock->CountDown();
  EXPECT_EQ(TextOf("Canvas/Count"), "-2");
}

}  // namespace
