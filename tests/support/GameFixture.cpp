/*
 * Starts a game in a temporary folder and clears the static game state again afterwards. The
 * constructor lays out the files first, then points the world's services at them, boots the
 * registry and last swaps in the service doubles, which tests steer through the raw pointers kept
 * here.
 */
#include "support/GameFixture.h"

#include <fstream>
#include <random>

#include "account/Login.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "flow/StageList.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/Resources.h"

namespace testsupport {
namespace fs = std::filesystem;

GameTest::GameTest() {
  std::random_device rd;
  dir = fs::temp_directory_path() / ("tarvessa-game-" + std::to_string(rd()) + std::to_string(rd()));
  dataDir = (dir / "data").string();
  assetsDir = (dir / "assets").string();
  fs::create_directories(dir / "assets" / "scenes");
  fs::create_directories(dir / "data");
  fs::copy(TM_SOURCE_DIR "/assets/text", dir / "assets" / "text", fs::copy_options::recursive);
  fs::copy(TM_SOURCE_DIR "/assets/stages.json", dir / "assets" / "stages.json");
  last = Tarvessa_Mirelow::StageList::Of(TM_SOURCE_DIR "/assets").last();
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, last}) {
    std::string name = "Stage" + std::to_string(n);
    // For n = 3 this gives an object "Stage3 Marker" whose StageSave has stageNumber 3; a last
    // stage of 12 or less just rewrites the same file.
    WriteScene(name, R"({"objects": [{"name": ")" + name + R"( Marker", "components": [
        {"type": "StageSave", "stageNumber": )" + std::to_string(n) + "}]}]}");
  }
  world.services().SetAssetsRoot(assetsDir);
  world.services().OpenPrefs(dataDir + "/prefs.json");
  // Login::user and the registry are static and outlive a test, so both are cleared before the
  // boot.
  Tarvessa_Mirelow::Login::user.reset();
  Tarvessa_Mirelow::MainSystem::ResetForNewRun();
  Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
  auto& s = world.services();
  s.signIn = std::make_unique<ScriptedSignIn>(world);
  s.cloudAuth = std::make_unique<ScriptedAuth>(world);
  s.cloudStore = std::make_unique<HeldCloudStore>(world);
  // The services own the doubles, so these pointers dangle once a test replaces a service.
  signIn = static_cast<ScriptedSignIn*>(s.signIn.get());
  auth = static_cast<ScriptedAuth*>(s.cloudAuth.get());
  store = static_cast<HeldCloudStore*>(s.cloudStore.get());
}

GameTest::~GameTest() {
  Tarvessa_Mirelow::Login::user.reset();
  Tarvessa_Mirelow::MainSystem::ResetForNewRun();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(dir, ec);
}

Tarvessa_Mirelow::GameDataManager& GameTest::state() {
  return *Tarvessa_Mirelow::MainSystem::Instance()->GameDataManager();
}

void GameTest::WriteScene(const std::string& name, const std::string& json) {
  std::ofstream(dir / "assets" / "scenes" / (name + ".json")) << json;
}

std::vector<std::string> GameTest::StageScenes() const {
  std::vector<std::string> out;
  // rfind at position 0 tests for a prefix: "Stage12" is kept, "MainScene" is not.
  for (const auto& s : world.scenes())
    if (s->name().rfind("Stage", 0) == 0) out.push_back(s->name());
  return out;
}

void GameTest::SignIn(const std::string& id) { Tarvessa_Mirelow::Login::user = engine::CloudUser{id, "Mira"}; }

}  // namespace testsupport
