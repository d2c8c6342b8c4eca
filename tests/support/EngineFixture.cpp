/*
 * Gives a test a current world, a temporary data folder and the log caught in memory. A test loads
 * a scene from JSON text, steps it with Frames or PumpUntil, and reads the outcome from TakeLog or
 * Moments. The destructor detaches the log and deletes the folder.
 */
#include "support/EngineFixture.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/lib/RegisterAll.h"

namespace testsupport {

EngineTest::EngineTest() {
  app::RegisterAll(engine::TypeRegistry::Get());
  engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  world.MakeCurrent();

  std::string pattern = (std::filesystem::path(testing::TempDir()) / "engine-data-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so dataDir_ is taken from pattern afterwards.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  dataDir_ = pattern;
  engine::Services& services = world.services();
  services.SetAssetsRoot(TM_SOURCE_DIR "/tests/fixtures");
  // The game's own settings, as the game runs with them; a test may override them in
  // dataDir()/settings.json and open them again.
  services.OpenSettings(TM_SOURCE_DIR "/assets", dataDir_);
  services.OpenPrefs(dataDir_ + "/prefs.json");
  // The list is shared by the whole process and may hold an earlier test's entries.
  Moments().clear();
}

EngineTest::~EngineTest() {
  // The sink holds this fixture's address and must not outlive it.
  engine::Log::SetSink({});
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

engine::Scene* EngineTest::Load(const std::string& json, const std::string& name) {
  std::vector<std::string> problems;
  if (!world.LoadSceneText(json, name, name + ".json", &problems)) {
    for (auto& p : problems) ADD_FAILURE() << p;
    return nullptr;
  }
  return world.FindScene(name);
}

void EngineTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) world.Step(dt);
}

bool EngineTest::PumpUntil(const std::function<bool()>& done, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Asked before the clock: a condition already true passes without a frame, even with 0 seconds.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<std::string> EngineTest::TakeLog() {
  std::vector<std::string> out;
  // Leaves log empty, so the next call returns only newer lines.
  out.swap(log);
  return out;
}

std::vector<std::string>& Moments() {
  static std::vector<std::string> moments;
  return moments;
}

}  // namespace testsupport
