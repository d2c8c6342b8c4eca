// The player record: a save and the load completion that applies a record.
//
//   BM_SaveToLocalStore  DataSave into the local store: the record as JSON text and
//                        the store file rewritten atomically (temp file, fsync, rename).
//   BM_SaveJsonOnly      DataSave into a store that keeps nothing: the game's own part.
//   BM_LoadApply         DataLoad answered at once, then the frame whose queue runs the
//                        completion: check the whole record, apply it, bring it into range.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "account/Database.h"
#include "account/Login.h"
#include "app/lib/RegisterAll.h"
#include "core/Reach.h"
#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/services/Services.h"

namespace {
using namespace engine;
using namespace Tarvessa_Mirelow;

// Answers every read at once with one stored record and keeps no write.
class InstantStore : public CloudStore {
 public:
  explicit InstantStore(World& w) : world_(w) {
    answer_.status = CloudReadTask::Status::Completed;
    answer_.value["player-1"] = nlohmann::ordered_json::parse(
        R"({"userId":"player-1","currentStage":12,"clearStage":30,"hint":4})");
  }
  void SetRawJsonValue(const CloudRef&, std::string json, WriteDone) override { benchmark::DoNotOptimize(json); }
  void GetOrderByKeyEqualTo(const CloudRef&, std::string, ReadDone done) override {
    world_.Post([this, done = std::move(done)] { done(answer_); });
  }

 private:
  World& world_;
  CloudReadTask answer_;
};

struct Game {
  explicit Game(bool local) {
    app::RegisterAll(TypeRegistry::Get());
    Log::SetInfoMuted(true);
    dir = std::filesystem::temp_directory_path() / ("tarvessa-record-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    world.services().OpenPrefs((dir / "prefs.json").string());
    if (local) world.services().cloudStore = std::make_unique<LocalCloudStore>(world, dir.string());
    else world.services().cloudStore = std::make_unique<InstantStore>(world);
    MainSystem::ResetForNewRun();
    MainSystem::Instance()->SystemStart();
    world.LoadSceneText(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby",
                        "Lobby.json", nullptr);
    Login::user = CloudUser{"player-1", "Bench"};
    db()->DataLoad();
    world.Step(1.0f / 60);
  }
  ~Game() {
    Login::user.reset();
    std::filesystem::remove_all(dir);
  }
  Database* db() { return ReachDatabase(nullptr, nullptr); }

  std::filesystem::path dir;
  World world;
};

void BM_SaveToLocalStore(benchmark::State& state) {
  Game game(true);
  for (auto _ : state) {
    ReachGameData(nullptr, nullptr)->hint += 1;
    game.db()->DataSave();
  }
}
BENCHMARK(BM_SaveToLocalStore)->Unit(benchmark::kMicrosecond);

void BM_SaveJsonOnly(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) {
    ReachGameData(nullptr, nullptr)->hint += 1;
    game.db()->DataSave();
  }
}
BENCHMARK(BM_SaveJsonOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadApply(benchmark::State& state) {
  Game game(false);
  ReachGameData(nullptr, nullptr)->currentStage = 0;
  game.db()->DataLoad();
  game.world.Step(1.0f / 60);
  if (ReachGameData(nullptr, nullptr)->currentStage != 12) state.SkipWithError("the record was not applied");
  for (auto _ : state) {
    game.db()->DataLoad();
    game.world.Step(1.0f / 60);
    benchmark::DoNotOptimize(ReachGameData(nullptr, nullptr)->clearStage);
  }
}
BENCHMARK(BM_LoadApply)->Unit(benchmark::kMicrosecond);

}  // namespace
