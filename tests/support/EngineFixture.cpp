#include "support/EngineFixture.h"

#include "app/lib/RegisterAll.h"

namespace testsupport {

EngineTest::EngineTest() {
  app::RegisterAll(engine::TypeRegistry::Get());
  engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  world.MakeCurrent();
  world.SetAssetsRoot(TM_SOURCE_DIR "/tests/fixtures");
  Moments().clear();
}

EngineTest::~EngineTest() {
  engine::Trace::on = false;
  engine::Log::SetSink({});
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

std::vector<std::string> EngineTest::TakeLog() {
  std::vector<std::string> out;
  out.swap(log);
  return out;
}

std::vector<std::string>& Moments() {
  static std::vector<std::string> moments;
  return moments;
}

}  // namespace testsupport
