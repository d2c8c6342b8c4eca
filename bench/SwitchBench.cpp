// Stage switches of bench/data/scenes/Switch.json (written by scripts/make_switch.py):
// 500 objects, each a rect sprite and a trigger BoxCollider2D, no overlaps.
//
//   BM_SwitchCycles  1,000 load/unload cycles in a fresh world, timing each phase:
//                    read (file, parse, checks; an unchanged file is read once and
//                    kept), build + first frame, unload. The counters give the 1st
//                    and the 1,000th cycle, the mean of all 1,000, and the resident
//                    memory after the 10th and the 1,000th (flat when nothing leaks).
//   BM_StageSwitch   one whole switch as the game does it: unload the old stage,
//                    read, build and run the first frame.
//   BM_StageFrame    one frame with the stage loaded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "app/lib/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/SceneFiles.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 1.0f / 60;
constexpr int kCycles = 1000;
constexpr const char* kMissing = "bench/data/scenes/Switch.json did not load (run scripts/make_switch.py)";

double Micros(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// Resident memory now, in KiB.
double ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024;
}

struct Stage {
  Stage() {
    app::RegisterAll(TypeRegistry::Get());
    Log::SetInfoMuted(true);
    world.services().SetAssetsRoot(TM_SOURCE_DIR "/bench/data");
    app::AddSystems(world);
  }
  // Reads the file as a load does; false when it is missing or has problems.
  bool Read(std::shared_ptr<const SceneData>* data) {
    std::vector<std::string> problems;
    *data = world.files().ReadScene("Switch", &problems);
    return *data && problems.empty();
  }
  void BuildAndFrame(const std::shared_ptr<const SceneData>& data) {
    BuildScene(data, world.CreateScene("Switch"), world.files().Source());
    world.Step(kDt);
  }
  void Unload() {
    world.UnloadSceneAsync("Switch");
    world.Step(kDt);
  }
  World world;
};

struct Phases {
  double read = 0, build = 0, unload = 0;
  void Add(const Phases& p) {
    read += p.read;
    build += p.build;
    unload += p.unload;
  }
};

void BM_SwitchCycles(benchmark::State& state) {
  Phases first, last, all;
  double residentAt10 = 0, residentAtEnd = 0;
  for (auto _ : state) {
    Stage stage;
    for (int i = 1; i <= kCycles; ++i) {
      std::shared_ptr<const SceneData> data;
      auto t0 = Clock::now();
      if (!stage.Read(&data)) {
        state.SkipWithError(kMissing);
        return;
      }
      auto t1 = Clock::now();
      stage.BuildAndFrame(data);
      auto t2 = Clock::now();
      data.reset();
      stage.Unload();
      auto t3 = Clock::now();
      Phases p{Micros(t0, t1), Micros(t1, t2), Micros(t2, t3)};
      if (i == 1) first.Add(p);
      if (i == kCycles) last.Add(p);
      all.Add(p);
      if (i == 10) residentAt10 = ResidentKiB();
    }
    residentAtEnd = ResidentKiB();
  }
  auto avg = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
  // Sums over the iterations, shown as the mean of one cycle.
  state.counters["read_1st_us"] = avg(first.read);
  state.counters["build_1st_us"] = avg(first.build);
  state.counters["unload_1st_us"] = avg(first.unload);
  state.counters["read_1000th_us"] = avg(last.read);
  state.counters["build_1000th_us"] = avg(last.build);
  state.counters["unload_1000th_us"] = avg(last.unload);
  state.counters["read_mean_us"] = avg(all.read / kCycles);
  state.counters["build_mean_us"] = avg(all.build / kCycles);
  state.counters["unload_mean_us"] = avg(all.unload / kCycles);
  state.counters["rss_10th_KiB"] = residentAt10;
  state.counters["rss_1000th_KiB"] = residentAtEnd;
}
BENCHMARK(BM_SwitchCycles)->Iterations(3)->Unit(benchmark::kMillisecond);

// The stage read, built and one frame run; false (the benchmark skipped) without its file.
bool FirstLoad(benchmark::State& state, Stage& stage, std::shared_ptr<const SceneData>* data) {
  if (!stage.Read(data)) {
    state.SkipWithError(kMissing);
    return false;
  }
  stage.BuildAndFrame(*data);
  return true;
}

void BM_StageSwitch(benchmark::State& state) {
  Stage stage;
  std::shared_ptr<const SceneData> data;
  if (!FirstLoad(state, stage, &data)) return;
  for (auto _ : state) {
    stage.Unload();
    stage.Read(&data);
    stage.BuildAndFrame(data);
  }
  state.SetLabel("unload + read + build + first frame");
}
BENCHMARK(BM_StageSwitch)->Unit(benchmark::kMicrosecond);

void BM_StageFrame(benchmark::State& state) {
  Stage stage;
  std::shared_ptr<const SceneData> data;
  if (!FirstLoad(state, stage, &data)) return;
  stage.world.Step(kDt);
  for (auto _ : state) stage.world.Step(kDt);
  state.counters["objects"] = double(stage.world.objectCount());
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
