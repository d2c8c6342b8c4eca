// W1: a frame of trigger traffic. 1,000 objects (bench/data/scenes/W1.json,
// written by scripts/make_w1.py): 250 position animators that run out and home
// with a counter, 250 self-restarting delays, 500 static objects. 6,000 frames
// at a fixed 1/60 s with no drawing; the time reported is per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/lib/RegisterAll.h"
#include "platform/engine/Engine.h"

namespace {

void W1(benchmark::State& state) {
  app::RegisterAll(engine::TypeRegistry::Get());
  engine::Log::SetInfoMuted(true);  // the counters log every count
  engine::World world;
  world.services().SetAssetsRoot(TM_SOURCE_DIR "/bench/data");
  app::AddSystems(world);
  auto op = world.LoadScene("W1");
  world.Step(1.0f / 60);  // the load completes; Start runs
  if (op->failed || world.objectCount() != 1000) {
    state.SkipWithError("bench/data/scenes/W1.json did not load (run scripts/make_w1.py)");
    return;
  }
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["objects"] = double(world.objectCount());
  engine::Log::SetInfoMuted(false);
}

BENCHMARK(W1)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
