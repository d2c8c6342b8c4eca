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
    Tarvessa_Mirelow::DataArray parsed;
    std::string error;
    EXPECT_TRUE(Tarvessa_Mirelow::DataArray::FromJsonText(*LoadText(table), &parsed, &error)) << error;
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
  Control()->LanguageSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("English", 7));
  EXPECT_NE(TableTexts("English", 7), TableTexts("Korean", 7));
  state().currentStage = 8;
  EXPECT_EQ(ShownTexts(), TableTexts("English", 7));  // a stage change alone shows nothing new
  Helper()->HintSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("English", 8));
  EXPECT_NE(TableTexts("English", 8), TableTexts("English", 7));
  Control()->LanguageSetting();
  EXPECT_EQ(ShownTexts(), TableTexts("Korean", 8));
}

// A panel opened by an event is drawn at the end of that frame, before its text's
// first Update: the pair must show one language from the moment it is enabled.
TEST_F(LanguageTest, APairShownMidFrameShowsOneLanguageAtOnce) {
  state().language = Language::English;
  engine::GameObject* panel = world.FindScene("MainScene")->Find("Panel");
  panel->SetActive(true);
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Panel/Ko")->activeSelf());
  EXPECT_TRUE(world.FindScene("MainScene")->Find("Panel/En")->activeSelf());
  panel->SetActive(false);
  state().language = Language::Korean;
  panel->SetActive(true);
  EXPECT_TRUE(world.FindScene("MainScene")->Find("Panel/Ko")->activeSelf());
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Panel/En")->activeSelf());
}

TEST_F(LanguageTest, AStoredLanguageOfTwo) {
  state().currentStage = 3;
  state().language = Language(2);
  Helper()->HintSetting();
  EXPECT_EQ(Shown("Hint"), "old");  // nothing
  Frames(1);
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Ko")->activeSelf());  // text shows text2
  EXPECT_TRUE(world.FindScene("MainScene")->Find("En")->activeSelf());
  Control()->Initialize();
  EXPECT_EQ(state().language, Language::English);
  EXPECT_EQ(Shown("Name"), "English");
  state().language = Language(2);
  Control()->LanguageSetting();
  EXPECT_EQ(state().language, Language::Korean);
  EXPECT_EQ(Shown("Name"), "KOREAN");
  EXPECT_EQ(Shown("Hint"), TableHint("Korean", 3));
}

TEST_F(LanguageTest, SwitchingTwiceComesBackAndSaveStoresTheChoice) {
  state().currentStage = 5;
  Control()->Initialize();
  EXPECT_EQ(Shown("Name"), "KOREAN");
  Control()->LanguageSetting();
  EXPECT_EQ(Shown("Name"), "English");
  EXPECT_EQ(Shown("Hint"), TableHint("English", 5));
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
