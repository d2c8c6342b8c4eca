#include "flow/LobbyScene.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "account/Database.h"
#include "account/VolumeManager.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "text/SystemLanguage.h"

namespace Tarvessa_Mirelow {
namespace {
// A stored volume off the slider's track (a damaged or hand-edited file) is put back
// on it, with a line saying so, so neither the sound nor the knob goes past its ends.
float StoredVolume(const engine::PrefsStore& prefs, const char* key) {
  float stored = prefs.GetFloat(key);
  float kept = std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
  if (kept != stored) {
    std::ostringstream line;
    line << "preference " << key << " " << stored << " is outside 0 to 1; " << kept << " is used";
    engine::Log::Error(line.str());
  }
  return kept;
}
}  // namespace

void LobbyScene::Initialize() {
  if (Database* db = ReachDatabase(this, nullptr)) db->DataLoad();
  else engine::Log::Error(gameObject()->Path() + ":LobbyScene: no cloud record component is registered");
  engine::PrefsStore& prefs = engine::Services::Get().prefs();
  GameDataManager* data = ReachGameData(this, nullptr);
  if (prefs.GetInt("Start") == 1) {
    if (data) {
      data->failCount = prefs.GetInt("FailCount");
      data->soundVolume = StoredVolume(prefs, "Sound");
      data->bgmVolume = StoredVolume(prefs, "BGM");
      if (prefs.GetInt("Vibration") == 0) data->vibration = false;
      data->language = GameDataManager::Language(prefs.GetInt("Language"));
    }
  } else {
    prefs.SetInt("Start", 1);
    // The first run speaks the system's language when the game has it; a choice
    // stored later always wins over it.
    if (data) data->language = GameDataManager::Language(FirstRunLanguage());
  }
  if (data) VolumeManager::FollowSettings(*data);
  initializeEvent.Invoke();
}

void LobbyScene::MainSceneLoad() {
  // A finished load does not block a new one; only an operation still under way does.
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
