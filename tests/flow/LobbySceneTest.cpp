// The lobby: the record load, the device settings of a later run, the switch to play.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "flow/LobbyScene.h"
#include "flow/SceneLoad.h"
#include "platform/store/PrefsStore.h"
#include "platform/view/AudioSource.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::GameDataManager;
using Language = GameDataManager::Language;

// Loads a small lobby scene, calls its initialisation directly and checks what reached the game
// state, the sound groups, the log and the preference file. Tests of a later run write that file
// through a PrefsStore of their own, reopen it through the world's services and only then
// initialise, so the settings come from the file. The last two tests leave a scene by a double
// request and expect a single switch. Probe starts active and the initialise event switches it
// off, which is how a test sees that the event fired.
const char* kLobby = R"({"objects": [
  {"name": "Record", "components": [{"type": "Database"}]},
  {"name": "Lobby", "components": [{"type": "LobbyScene", "initializeEvent": [
    {"target": "Probe", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
  {"name": "Probe"}]})";

class LobbySceneTest : public testsupport::GameTest {
 protected:
  void Initialize() {
    Load(kLobby, "Lobby");
    world.Find("Lobby")->GetComponent<Tarvessa_Mirelow::LobbyScene>()->Initialize();
  }
  // The preference file as the next run reads it.
  PrefsStore Reread() { return PrefsStore(dataDir + "/prefs.json"); }
};

// With no stored settings, both volumes are 1, vibration is on and the language is Korean. Only
// the Start mark is checked as written; Sound stays absent, so the defaults are not saved as if
// the player had chosen them.
TEST_F(LobbySceneTest, FirstRunMarksTheStartAndReadsNothing) {
  SignIn();
  Initialize();
  EXPECT_EQ(Reread().GetInt("Start"), 1);
  EXPECT_FALSE(Reread().HasKey("Sound"));
  EXPECT_FLOAT_EQ(state().soundVolume, 1.0f);
  EXPECT_FLOAT_EQ(state().bgmVolume, 1.0f);
  EXPECT_TRUE(state().vibration);
  EXPECT_EQ(state().language, Language::Korean);
  EXPECT_EQ(state().failCount, 0);
  // The record load has begun, and the initialise event fired in the same call.
  EXPECT_EQ(store->reads.size(), 1u);
  EXPECT_FALSE(world.FindScene("Lobby")->Find("Probe")->activeSelf());
}

// The first run speaks the system's language when the game has it; a stored choice
// wins on every later run, whatever the system says.
TEST_F(LobbySceneTest, TheFirstRunTakesTheSystemsLanguageAndAStoredChoiceWins) {
  // French comes first but is passed over, and en_GB.UTF-8 counts as English despite its region
  // and encoding.
  world.services().systemLanguages = {"fr_FR", "en_GB.UTF-8"};
  Initialize();
  EXPECT_EQ(state().language, Language::English);
  {
    PrefsStore earlier(dataDir + "/prefs.json");
    // The system list still asks for English, so Korean below shows that the list no longer
    // decides. The first Initialize has already left the Start mark in the file.
    earlier.SetInt("Language", 0);  // the player chose Korean
  }
  world.services().OpenPrefs(dataDir + "/prefs.json");
  Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
  Frames(1);
  Initialize();
  EXPECT_EQ(state().language, Language::Korean);
}

// The volumes a later run reads reach every sound through their groups.
TEST_F(LobbySceneTest, StoredVolumesSetTheSoundGroups) {
  {
    PrefsStore earlier(dataDir + "/prefs.json");
    earlier.SetInt("Start", 1);
    // The two values differ so that a mix-up of the effect and music groups would fail.
    earlier.SetFloat("Sound", 0.3f);
    earlier.SetFloat("BGM", 0.6f);
  }
  world.services().OpenPrefs(dataDir + "/prefs.json");
  Initialize();
  EXPECT_FLOAT_EQ(engine::AudioSource::GroupVolume("effect"), 0.3f);
  EXPECT_FLOAT_EQ(engine::AudioSource::GroupVolume("music"), 0.6f);
}

// One stored file and what it should give. The sound field is the expected volume, not the stored
// one: the file holds 0.4 or, when writeSound is false, no Sound at all, which must read as 0 and
// not as the first run's 1.
struct LaterRun {
  std::string name;
  int vibration;
  bool writeSound;
  bool vibrationOn;
  float sound;
};

TEST_F(LobbySceneTest, LaterRunsReadTheStoredSettings) {
  for (const LaterRun& c : {LaterRun{"all stored", 1, true, true, 0.4f}, LaterRun{"vibration off", 0, true, false, 0.4f},
                            LaterRun{"sound never written", 1, false, true, 0.0f}}) {
    {
      // What an earlier run left in the file.
      PrefsStore earlier(dataDir + "/prefs.json");
      // The cases share one file. Without this, the Sound of the first two would still be there
      // for the case that never wrote it.
      earlier.DeleteAll();
      earlier.SetInt("Start", 1);
      if (c.writeSound) earlier.SetFloat("Sound", 0.4f);
      earlier.SetFloat("BGM", 0.0f);
      earlier.SetInt("Vibration", c.vibration);
      earlier.SetInt("Language", 1);
      earlier.SetInt("FailCount", 2);
    }
    world.services().OpenPrefs(dataDir + "/prefs.json");
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    Frames(1);
    Initialize();
    EXPECT_FLOAT_EQ(state().soundVolume, c.sound) << c.name;
    EXPECT_FLOAT_EQ(state().bgmVolume, 0.0f) << c.name;
    EXPECT_EQ(state().vibration, c.vibrationOn) << c.name;
    EXPECT_EQ(state().language, Language::English) << c.name;
    EXPECT_EQ(state().failCount, 2) << c.name;
  }
}

// Each volume out of range is clamped to the nearer end and logged once: 7.5 and -2 become 1 and 0
// with two lines, while exactly 1 and 0 pass without any.
TEST_F(LobbySceneTest, StoredVolumesOffTheirTrackAreClampedAndSaid) {
  struct Case {
    float sound, bgm, wantSound, wantBgm;
    int lines;
  };
  for (const Case& c : {Case{7.5f, -2.0f, 1.0f, 0.0f, 2}, Case{1.0f, 0.0f, 1.0f, 0.0f, 0},
                        Case{-0.01f, 1e30f, 0.0f, 1.0f, 2}}) {
    SCOPED_TRACE(std::to_string(c.sound) + " " + std::to_string(c.bgm));
    {
      PrefsStore earlier(dataDir + "/prefs.json");
      earlier.DeleteAll();
      earlier.SetInt("Start", 1);
      earlier.SetFloat("Sound", c.sound);
      earlier.SetFloat("BGM", c.bgm);
    }
    world.services().OpenPrefs(dataDir + "/prefs.json");
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    Frames(1);
    // Drops what was logged so far, so the count below covers this Initialize alone.
    TakeLog();
    Initialize();
    EXPECT_FLOAT_EQ(state().soundVolume, c.wantSound);
    EXPECT_FLOAT_EQ(state().bgmVolume, c.wantBgm);
    int lines = 0;
    for (const auto& l : TakeLog()) lines += l.find("is outside 0 to 1") != std::string::npos;
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(LobbySceneTest, MainSceneLoadLeavesOnlyTheMainScene) {
  WriteScene("MainScene", R"({"objects": [{"name": "Main"}]})");
  Initialize();
  auto* lobby = world.Find("Lobby")->GetComponent<Tarvessa_Mirelow::LobbyScene>();
  lobby->MainSceneLoad();
  lobby->MainSceneLoad();  // a double tap loads it once
  Frames(1);
  ASSERT_EQ(world.scenes().size(), 1u);
  EXPECT_EQ(world.scenes()[0]->name(), "MainScene");
  // The main system outlives the lobby scene it was used from.
  EXPECT_NE(Tarvessa_Mirelow::MainSystem::Instance(), nullptr);
}

TEST_F(LobbySceneTest, SceneSwitchReplacesEverySceneOnceAndIgnoresASecondTap) {
  WriteScene("Next", R"({"objects": [{"name": "Arrived"}]})");
  Load(R"({"objects": [{"name": "Go", "components": [{"type": "SceneLoad", "sceneName": "Next"}]}]})", "From");
  // A second open scene, to show that the switch removes more than the one holding the SceneLoad.
  Load(R"({"objects": [{"name": "Other"}]})", "Beside");
  auto* go = world.Find("Go")->GetComponent<CorvaneNS::SceneLoad>();
  go->Active();
  // No frame has run since the first call, so Next is still loading and this call is only logged
  // as ignored.
  go->Active();
  Frames(2);
  ASSERT_EQ(world.scenes().size(), 1u);
  EXPECT_EQ(world.scenes()[0]->name(), "Next");
  auto log = TakeLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "log SceneLoad: ignored, Next is still loading"), log.end());
}

}  // namespace
