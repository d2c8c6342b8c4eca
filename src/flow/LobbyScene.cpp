#include "flow/LobbyScene.h"

#include "account/Database.h"
#include "account/VolumeManager.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "text/SystemLanguage.h"

namespace Tarvessa_Mirelow {

void LobbyScene::Initialize() {
  if (Database* db = ReachDatabase(this, nullptr)) db->DataLoad();
  else engine::Log::Error(gameObject()->Path() + ":LobbyScene: no cloud record component is registered");
  engine::PrefsStore& prefs = engine::Services::Get().prefs();
  GameDataManager* data = ReachGameData(this, nullptr);
  if (prefs.GetInt("Start") == 1) {
    if (data) {
      data->failCount = prefs.GetInt("FailCount");
      data->soundVolume = prefs.GetFloat("Sound");
      data->bgmVolume = prefs.GetFloat("BGM");
      if (prefs.GetInt("Vibration") == 0) data->vibration = false;
      data->language = GameDataManager::Language(prefs.GetInt("Language"));
    }
  } else {
    prefs.SetInt("Start", 1);
    // The first run speaks the system's language when the game has it; a choice
    // stored later always wins over it.
    if (data) {
      const std::vector<std::string> codes = {"ko", "en"};  // in the order of GameDataManager::Language
      data->language = GameDataManager::Language(PickLanguage(engine::Services::Get().systemLanguages, codes));
    }
  }
  if (data) VolumeManager::FollowSettings(*data);
  initializeEvent.Invoke();
}

void LobbyScene::MainSceneLoad() {
  if (loading_ && !loading_->isDone) {
    engine::Log::Info("MainSceneLoad: ignored, MainScene is still loading");
    return;
  }
  loading_ = engine::World::Current()->LoadScene("MainScene", engine::LoadMode::Single);
}

void LobbyScene::Reflect(engine::Reflector<LobbyScene>& r) {
  r.Field("initializeEvent", &LobbyScene::initializeEvent);
  r.Method("Initialize", &LobbyScene::Initialize);
  r.Method("MainSceneLoad", &LobbyScene::MainSceneLoad);
}

}  // namespace Tarvessa_Mirelow
