// Stage hints by language: the shipped tables, the language control and the
// two-language scene text.
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/Resources.h"
#include "support/GameFixture.h"
#include "text/DataArray.h"
#include "text/JsonManager.h"
#include "text/LanguageChangeHelper.h"
#include "text/LanguageSelect.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::GameDataManager;
using Language = GameDataManager::Language;

// "old" in Canvas/Hint marks a hint that nothing has overwritten, and the question and explanation
// start empty for the same purpose. The pair Ko/En exists twice: at the top level under an active
// text component, which follows the language in its Update, and under Panel, which starts inactive
// so that a test can choose the moment it is enabled.
const char* kMain = R"({"objects": [
  {"name": "Main", "components": [{"type": "MainScene"},
    {"type": "LanguageChangeHelper", "hint": "Canvas/Hint", "information": "Canvas/Question",
     "explanation": "Canvas/Explanation"}]},
  {"name": "Language", "components": [{"type": "LanguageSelect", "languageText": "Canvas/Name"}]},
  {"name": "Both", "components": [{"type": "text", "text1": "Ko", "text2": "En"}]},
  {"name": "Ko"}, {"name": "En"},
  {"name": "Panel", "active": false, "components": [{"type": "text", "text1": "Panel/Ko", "text2": "Panel/En"}],
   "children": [{"name": "Ko"}, {"name": "En"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "old"}]},
    {"name": "Question", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Explanation", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

class LanguageTest : public testsupport::GameTest {
 protected:
  LanguageTest() {
    Load(kMain, "MainScene");
    Frames(1);  // the controller registers before its first frame
  }
  std::string Shown(const char* element) {
    return world.FindScene("MainScene")->Find(std::string("Canvas/") + element)->GetComponent<Text>()->text;
  }
  // The entry at `stage` of the shipped table, read here on its own.
  Tarvessa_Mirelow::Data TableEntry(const char* table, int stage) {
    // Parsing the asset directly keeps the expected texts independent of the JsonManager and the
    // helper that put them on screen.
    Tarvessa_Mirelow::DataArray parsed;
    std::string error;
    EXPECT_TRUE(Tarvessa_Mirelow::DataArray::FromJsonText(*LoadText(table), &parsed, &error)) << error;
    // Position doubles as stage number because entry 0 comes before stage 1; a stage past the end
    // makes at() throw instead of giving an empty expectation.
    return parsed.data.at(stage);
  }
  std::string TableHint(const char* table, int stage) { return TableEntry(table, stage).hint; }
  // Hint, question and explanation on screen, in that order.
  std::vector<std::string> ShownTexts() { return {Shown("Hint"), Shown("Question"), Shown("Explanation")}; }
  std::vector<std::string> TableTexts(const char* table, int stage) {
    Tarvessa_Mirelow::Data e = TableEntry(table, stage);
    return {e.hint, e.quizInformaion, e.explanation};
  }
  Tarvessa_Mirelow::LanguageChangeHelper* Helper() {
    return world.Find("Main")->GetComponent<Tarvessa_Mirelow::LanguageChangeHelper>();
  }
  Tarvessa_Mirelow::LanguageSelect* Control() {
    return world.Find("Language")->GetComponent<Tarvessa_Mirelow::LanguageSelect>();
  }
};

// Assigning the language changes only the state, so each switch needs its own HintSetting call.
// The closing inequality shows that the two tables differ at stage 12; with equal texts the checks
// above would pass in the wrong language too.
TEST_F(LanguageTest, HintSettingShowsTheStagesHintInTheLanguage) {
  state().currentStage = 12;
  state().language = Language::English;
  Helper()->HintSetting();
  EXPECT_EQ(Shown("Hint"), TableHint("English", 12));
  state().language = Language::Korean;
  Helper()->HintSetting();
  EXPECT_EQ(Shown("Hint"), TableHint("Korean", 12));
  EXPECT_NE(TableHint("Korean", 12), TableHint("English", 12));
}

TEST_F(LanguageTest, QuestionAndExplanationFollowTheStageAndTheLanguage) {
  // A stage start, a language switch and the next stage each show that stage's
  // three texts in the language of the moment.
  state().currentStage = 7;
  state().language = Language::Korean;
  Helper()->HintSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("Korean", 7));
  // LanguageSetting flips the language and redraws all three texts itself, with no HintSetting
  // call in between.
  Control()->LanguageSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("English", 7));
  EXPECT_NE(TableTexts("English", 7), TableTexts("Korean", 7));
  state().currentStage = 8;
  EXPECT_EQ(ShownTexts(), TableTexts("English", 7));  // a stage change alone shows nothing new
  Helper()->HintSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("English", 8));
  // If stages 7 and 8 had the same texts, the two checks before this could not tell a stale screen
  // from a fresh one.
  EXPECT_NE(TableTexts("English", 8), TableTexts("English", 7));
  Control()->LanguageSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("Korean", 8));
}

// A panel opened by an event is drawn at the end of that frame, before its text's
// first Update: the pair must show one language from the moment it is enabled.
TEST_F(LanguageTest, APairShownMidFrameShowsOneLanguageAtOnce) {
  state().language = Language::English;
  engine::GameObject* panel = world.FindScene("MainScene")->Find("Panel");
  // No frame runs between enabling the panel and the checks, so the choice has to be made on
  // enabling; leaving it to Update would show both children here.
  panel->SetActive(true);
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Panel/Ko")->activeSelf());
  EXPECT_TRUE(world.FindScene("MainScene")->Find("Panel/En")->activeSelf());
  // The language changes while the panel is hidden, so the second enabling must choose again and
  // also turn Ko, hidden the first time, back on.
  panel->SetActive(false);
  state().language = Language::Korean;
  panel->SetActive(true);
  EXPECT_TRUE(world.FindScene("MainScene")->Find("Panel/Ko")->activeSelf());
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Panel/En")->activeSelf());
}

// The value 2 is neither Korean (0) nor English (1), and each component treats it its own way: the
// helper shows nothing, the scene text picks its second object, Initialize settles on English, and
// LanguageSetting moves on to Korean.
TEST_F(LanguageTest, AStoredLanguageOfTwo) {
  state().currentStage = 3;
  state().language = Language(2);
  Helper()->HintSetting();
  EXPECT_EQ(Shown("Hint"), "old");  // nothing
  // The top-level pair is already active, so it takes up the changed language only when a frame
  // runs its Update.
  Frames(1);
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Ko")->activeSelf());  // text shows text2
  EXPECT_TRUE(world.FindScene("MainScene")->Find("En")->activeSelf());
  Control()->Initialize();
  EXPECT_EQ(state().language, Language::English);
  EXPECT_EQ(Shown("Name"), "English");
  // Initialize has just replaced the 2, so it is put back to see what the switch does from there:
  // Korean, as it would from English.
  state().language = Language(2);
  Control()->LanguageSetting();
  EXPECT_EQ(state().language, Language::Korean);
  EXPECT_EQ(Shown("Name"), "KOREAN");
  EXPECT_EQ(Shown("Hint"), TableHint("Korean", 3));
}

// The state starts out Korean, so the first switch gives English, stored as 1, and the second
// returns to Korean, stored as 0.
TEST_F(LanguageTest, SwitchingTwiceComesBackAndSaveStoresTheChoice) {
  state().currentStage = 5;
  Control()->Initialize();
  EXPECT_EQ(Shown("Name"), "KOREAN");
  Control()->LanguageSetting();
  EXPECT_EQ(Shown("Name"), "English");
  EXPECT_EQ(Shown("Hint"), TableHint("English", 5));
  // A separate PrefsStore opened on the file sees what was written to disk, not what the running
  // game holds in memory.
  EXPECT_FALSE(PrefsStore(dataDir + "/prefs.json").HasKey("Language"));  // not stored until Save
  Control()->Save();
  EXPECT_EQ(PrefsStore(dataDir + "/prefs.json").GetInt("Language"), 1);
  Control()->LanguageSetting();
  EXPECT_EQ(state().language, Language::Korean);
  EXPECT_EQ(Shown("Hint"), TableHint("Korean", 5));
  Control()->Save();
  EXPECT_EQ(PrefsStore(dataDir + "/prefs.json").GetInt("Language"), 0);
  Frames(1);
  EXPECT_TRUE(world.FindScene("MainScene")->Find("Ko")->activeSelf());
  EXPECT_FALSE(world.FindScene("MainScene")->Find("En")->activeSelf());
}

TEST_F(LanguageTest, MissingTableMissingEntryOrNoMainSceneKeepTheOldHint) {
  auto* json = Tarvessa_Mirelow::MainSystem::Instance()->JsonManager();
  state().currentStage = last + 1;
  TakeLog();
  json->EnglishLanguageSelect();
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"old", "", ""}));
  EXPECT_EQ(TakeLog().size(), 1u);
  // A folder without the tables.
  std::filesystem::create_directories(dir / "empty" / "text");
  world.services().SetAssetsRoot((dir / "empty").string());
  state().currentStage = 2;
  json->KoreanLanguageSelect();
  EXPECT_FALSE(json->hasText());
  EXPECT_EQ(Shown("Hint"), "old");
  std::ofstream(dir / "empty" / "text" / "Korean.json") << R"({"data": [{"stage": 0, "hint": 7}]})";
  json->KoreanLanguageSelect();
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"old", "", ""}));
  EXPECT_EQ(TakeLog().size(), 3u);
}

TEST_F(LanguageTest, WithNoMainSceneTheTableIsReadButNothingIsShown) {
  Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();  // empty slots
  Frames(1);
  TakeLog();
  Tarvessa_Mirelow::MainSystem::Instance()->JsonManager()->KoreanLanguageSelect();
  EXPECT_EQ(Tarvessa_Mirelow::MainSystem::Instance()->JsonManager()->table().data.size(), size_t(last) + 1);
  EXPECT_EQ(Shown("Hint"), "old");
  // The lobby is such a place: no main scene yet is no fault, and no error line.
  EXPECT_TRUE(TakeLog().empty());
}

}  // namespace

// A third language added as the table says: a line, a stage table and a strings file.
class ThreeLanguagesTest : public testsupport::GameTest {
 protected:
  ThreeLanguagesTest() {
    std::filesystem::path text = dir / "assets" / "text";
    std::ofstream(text / "languages.json") << R"({"fallback": "en", "languages": [
      {"code": "ko", "id": 0, "name": "KOREAN", "font": "", "table": "Korean"},
      {"code": "en", "id": 1, "name": "English", "font": "", "table": "English"},
      {"code": "ja", "id": 2, "name": "日本語", "font": "NotoSansCJK-Regular.ttc", "table": "Japanese"}]})";
    std::ifstream english(text / "English.json");
    std::string table((std::istreambuf_iterator<char>(english)), {});
    for (size_t at = 0; (at = table.find("\"hint\": \"", at)) != std::string::npos; at += 12) table.replace(at, 9, "\"hint\": \"JA ");
    std::ofstream(text / "Japanese.json") << table;
    std::ofstream(text / "strings" / "ja.json") << R"({"test.Done": "{stages}ステージ全部クリア！"})";
    std::ofstream(text / "strings" / "ko.json") << R"({"test.Done": "{stages}개 모두!", "test.Only": "하나"})";
    std::ofstream(text / "strings" / "en.json") << R"({"test.Done": "All {stages}!", "test.Only": "One"})";
    Load(R"({"objects": [
      {"name": "Main", "components": [{"type": "MainScene"},
        {"type": "LanguageChangeHelper", "hint": "Canvas/Hint", "information": "Canvas/Question",
         "explanation": "Canvas/Explanation"}]},
      {"name": "Language", "components": [{"type": "LanguageSelect", "languageText": "Canvas/Name"}]},
      {"name": "Watch", "components": [{"type": "LanguageEventTrigger",
        "startLanguageEvent": [{"target": "Said", "component": "GameObject", "method": "SetActive", "arg": false}],
        "otherLanguageEvent": [{"target": "Said", "component": "GameObject", "method": "SetActive", "arg": true}]}]},
      {"name": "Said", "active": false},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Question", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Explanation", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Done", "components": [{"type": "RectTransform"}, {"type": "Text", "font": "NanumGothicBold.ttf"},
                                        {"type": "text", "key": "test.Done"}]},
        {"name": "Only", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "text", "key": "test.Only"}]}
      ]}]})", "MainScene");
    Frames(1);
  }
  engine::Text* Label(const char* name) {
    return world.FindScene("MainScene")->Find(std::string("Canvas/") + name)->GetComponent<engine::Text>();
  }
  Tarvessa_Mirelow::LanguageSelect* Control() {
    return world.Find("Language")->GetComponent<Tarvessa_Mirelow::LanguageSelect>();
  }
  bool Said() { return world.FindScene("MainScene")->Find("Said")->activeSelf(); }
};

// The control goes through the table in its order, each language with its name, its
// stage table and its font; the choice is stored as the language's id.
TEST_F(ThreeLanguagesTest, TheControlGoesThroughEveryLanguageAndStoresItsId) {
  state().currentStage = 4;
  const struct {
    Language language;
    const char* name;
    const char* font;   // of the stage texts and of the language's name
    const char* hint;   // how the hint begins, from the language's own table
  } steps[] = {
      {Language::English, "English", "", ""},
      {Language(2), "日本語", "NotoSansCJK-Regular.ttc", "JA "},
      {Language::Korean, "KOREAN", "", ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Control()->LanguageSetting();
    EXPECT_EQ(state().language, step.language);
    EXPECT_EQ(Label("Name")->text, step.name);
    EXPECT_EQ(Label("Name")->font, step.font);
    EXPECT_EQ(Label("Hint")->font, step.font);
    EXPECT_EQ(Label("Hint")->text.rfind(step.hint, 0), 0u) << Label("Hint")->text;
    Control()->Save();
    EXPECT_EQ(PrefsStore(dataDir + "/prefs.json").GetInt("Language"), int(step.language));
  }
  // A stored Japanese stays Japanese; a value the table does not know becomes English.
  state().language = Language(2);
  Control()->Initialize();
  EXPECT_EQ(state().language, Language(2));
  state().language = Language(7);
  Control()->Initialize();
  EXPECT_EQ(state().language, Language::English);
  state().language = Language(7);
  Control()->LanguageSetting();
  EXPECT_EQ(state().language, Language::Korean);
}

// A keyed text shows its key's words in the language shown, in that language's font
// (else its own), with {stages} as the number of stages; a key a language lacks shows
// the fallback language's words, with one error line.
TEST_F(ThreeLanguagesTest, AKeyedTextFollowsTheLanguageItsFontAndTheStageCount) {
  std::string stages = std::to_string(last);
  EXPECT_EQ(Label("Done")->text, stages + "개 모두!");
  EXPECT_EQ(Label("Done")->font, "NanumGothicBold.ttf");
  state().language = Language(2);
  TakeLog();
  Frames(1);
  EXPECT_EQ(Label("Done")->text, stages + "ステージ全部クリア！");
  EXPECT_EQ(Label("Done")->font, "NotoSansCJK-Regular.ttc");
  EXPECT_EQ(Label("Only")->text, "One");
  std::vector<std::string> log = TakeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("no text \"test.Only\" in"), std::string::npos) << log[0];
  Frames(3);
  EXPECT_TRUE(TakeLog().empty());  // said once
  state().language = Language::English;
  Frames(1);
  EXPECT_EQ(Label("Done")->text, "All " + stages + "!");
  EXPECT_EQ(Label("Done")->font, "NanumGothicBold.ttf");  // its own again
}

// A stage that names the language it opened in keeps naming that one, whatever is
// shown later: the start language's object is on, every other off.
TEST_F(ThreeLanguagesTest, TheStartLanguagesObjectStaysOnThroughEverySwitch) {
  for (Language start : {Language::Korean, Language::English, Language(2)}) {
    SCOPED_TRACE(int(start));
    state().language = start;
    engine::Scene* scene = Load(R"({"objects": [
      {"name": "Watch", "components": [{"type": "LanguageEventTrigger",
        "startLanguageObjects": ["InKo", "InEn", "InJa"]}]},
      {"name": "InKo"}, {"name": "InEn", "active": false}, {"name": "InJa"}]})", "Opened");
    auto shown = [&] {
      std::vector<bool> on;
      for (const char* name : {"InKo", "InEn", "InJa"}) on.push_back(scene->Find(name)->activeSelf());
      return on;
    };
    std::vector<bool> expected{start == Language::Korean, start == Language::English, start == Language(2)};
    for (Language now : {start, Language::English, Language(2), Language::Korean}) {
      state().language = now;
      Frames(1);
      EXPECT_EQ(shown(), expected) << int(now);
    }
    world.UnloadSceneAsync("Opened");
    Frames(1);
  }
}

// A stage whose trick is the language hears every change: back to the language it
// opened in, or to any other.
TEST_F(ThreeLanguagesTest, ALanguageEventTriggerTellsTheStartLanguageFromAnyOther) {
  Frames(1);
  EXPECT_FALSE(Said());
  for (auto [language, other] : {std::pair{Language::English, true}, std::pair{Language(2), true},
                                 std::pair{Language::Korean, false}, std::pair{Language(2), true}}) {
    state().language = language;
    Frames(1);
    EXPECT_EQ(Said(), other) << int(language);
  }
}
