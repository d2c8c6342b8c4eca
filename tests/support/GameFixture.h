#pragma once
// A started game for flow, account and text tests: its own data folder with a real
// preference file, an assets folder of small stage scenes (Stage1 to Stage12 and the
// last stage's, each marking itself) beside copies of the shipped stage list and text
// tables, the registry booted, nobody signed in, and test doubles for the services.
#include <filesystem>
#include <string>

#include "support/EngineFixture.h"
#include "support/ServiceDoubles.h"

namespace Tarvessa_Mirelow {
class GameDataManager;
}

namespace testsupport {

class GameTest : public EngineTest {
 protected:
  GameTest();
  ~GameTest() override;

  Tarvessa_Mirelow::GameDataManager& state();
  // Writes assets/scenes/NAME.json into the test's assets folder.
  void WriteScene(const std::string& name, const std::string& json);
  // The names of the loaded stage scenes, in load order.
  std::vector<std::string> StageScenes() const;
  // Signs `id` in without the sign-in scene.
  void SignIn(const std::string& id = "user-7");

  std::filesystem::path dir;     // the test's own folder
  int last = 0;                  // the last stage of the shipped stage list
  std::string dataDir, assetsDir;
  ScriptedSignIn* signIn = nullptr;
  ScriptedAuth* auth = nullptr;
  HeldCloudStore* store = nullptr;
};

}  // namespace testsupport
