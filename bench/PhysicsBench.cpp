// One frame of physics-heavy scenes: static trigger fields with kinematic bodies
// moving through them, and a large scene whose triggers never move.
#include <benchmark/benchmark.h>

#include <string>

#include "app/lib/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
using namespace engine;

// `triggers` static trigger boxes on a grid, `movers` kinematic circles crossing
// it, and `plain` objects with no physics.
std::string SceneText(int triggers, int movers, int plain) {
  std::string s = R"({"objects": [)";
  auto add = [&](const std::string& o) { s += (s.back() == '[' ? "" : ",") + o; };
  for (int i = 0; i < triggers; ++i)
    add(R"({"name": "T)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 25) + ", " +
        std::to_string(i / 25) + R"(, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true}]})");
  for (int i = 0; i < movers; ++i)
    add(R"({"name": "M)" + std::to_string(i) + R"(", "position": [-1, )" + std::to_string(i * 0.4) +
        R"(, 0], "components": [{"type": "CircleCollider2D", "radius": 0.25},
        {"type": "Rigidbody2D", "bodyType": "kinematic", "velocity": [5, 0]}]})");
  for (int i = 0; i < plain; ++i) add(R"({"name": "P)" + std::to_string(i) + R"("})");
  return s + "]}";
}

void RunFrames(benchmark::State& state, int triggers, int movers, int plain, float dt) {
  Log::SetInfoMuted(true);
  app::RegisterAll(TypeRegistry::Get());
  World world;
  app::AddSystems(world);
  std::vector<std::string> problems;
  if (!world.LoadSceneText(SceneText(triggers, movers, plain), "Bench", "Bench.json", &problems)) {
    state.SkipWithError(problems.front().c_str());
    return;
  }
  std::vector<Rigidbody2D*> bodies = world.FindObjectsOfType<Rigidbody2D>();
  world.Step(dt);
  int frame = 0;
  for (auto _ : state) {
    world.Step(dt);
    if (++frame % 200 == 0)  // turn back before leaving the field
      for (Rigidbody2D* rb : bodies) rb->SetVelocity(rb->velocity() * -1);
  }
  state.SetItemsProcessed(state.iterations());
}

// 500 static triggers, 50 kinematic bodies moving through them; one physics step per frame.
void BM_TriggerFieldFrame(benchmark::State& state) { RunFrames(state, 500, 50, 0, 0.02f); }
BENCHMARK(BM_TriggerFieldFrame)->Unit(benchmark::kMicrosecond);

// The same at 60 frames per second (five fixed steps every six frames).
void BM_TriggerField60Hz(benchmark::State& state) { RunFrames(state, 500, 50, 0, 1.0f / 60); }
BENCHMARK(BM_TriggerField60Hz)->Unit(benchmark::kMicrosecond);

// 1,000 objects, 500 of them static triggers that never move; one step per frame.
void BM_StaticTriggersFrame(benchmark::State& state) { RunFrames(state, 500, 0, 500, 0.02f); }
BENCHMARK(BM_StaticTriggersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Unloading `n` kinematic trigger circles piled on one spot: n(n-1)/2 reporting
// pairs, all ended at once. Linear in the pairs when each collider's own pairs are
// found without scanning the rest.
void BM_UnloadOverlappingPile(benchmark::State& state) {
  Log::SetInfoMuted(true);
  app::RegisterAll(TypeRegistry::Get());
  int n = int(state.range(0));
  std::string s = R"({"objects": [)";
  for (int i = 0; i < n; ++i)
    s += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) + R"(", "position": [)" +
         std::to_string(i * 0.001) + R"(, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5,
         "isTrigger": true}, {"type": "Rigidbody2D", "bodyType": "kinematic"}]})";
  s += "]}";
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    app::AddSystems(world);
    world.MakeCurrent();
    std::vector<std::string> problems;
    if (!world.LoadSceneText(s, "Pile", "Pile.json", &problems)) return state.SkipWithError(problems.front().c_str());
    world.Step(0.02f);
    world.UnloadSceneAsync("Pile");
    state.ResumeTiming();
    world.Step(0.02f);
  }
  state.counters["pairs"] = double(n) * (n - 1) / 2;
  state.SetComplexityN(int64_t(n) * (n - 1) / 2);
}
BENCHMARK(BM_UnloadOverlappingPile)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond)->Complexity();
