// The UI's per-frame lookups: the root canvases and a pointer's raycast, with many
// canvases on one object and many canvases in the scene, against the count.
#include <benchmark/benchmark.h>

#include <string>

#include "app/lib/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/view/Screen.h"
#include "platform/view/UiOrder.h"

namespace {
using namespace engine;

// `n` Canvas components on one object with two buttons under it (`together`), or
// `n` canvas objects with a button each.
std::string CanvasScene(int n, bool together) {
  std::string button = R"({"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "Button"}]})";
  std::string s = R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
  if (together) {
    s += R"(, {"name": "Ui", "components": [)";
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + R"({"type": "Canvas"})";
    s += "], \"children\": [" + button + "," + button + "]}";
  } else {
    for (int i = 0; i < n; ++i)
      s += R"(, {"name": "Ui)" + std::to_string(i) + R"(", "components": [{"type": "Canvas"}], "children": [)" + button + "]}";
  }
  return s + "]}";
}

void RaycastWith(benchmark::State& state, bool together) {
  Log::SetInfoMuted(true);
  app::RegisterAll(TypeRegistry::Get());
  World world;
  world.MakeCurrent();
  Screen::SetSize(540, 960);
  app::AddSystems(world);
  int n = int(state.range(0));
  std::vector<std::string> problems;
  if (!world.LoadSceneText(CanvasScene(n, together), "Ui", "Ui.json", &problems))
    return state.SkipWithError(problems.front().c_str());
  world.Step(1.0f / 60);
  Graphic* hit = nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(hit = RaycastUi(world, {270, 480}));
  state.counters["hit"] = hit ? 1 : 0;
  state.SetComplexityN(n);
}

// One object carrying n canvases: its graphics count once, so the raycast is linear.
void BM_RaycastCanvasesOnOneObject(benchmark::State& state) { RaycastWith(state, true); }
BENCHMARK(BM_RaycastCanvasesOnOneObject)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_RaycastCanvasObjects(benchmark::State& state) { RaycastWith(state, false); }
BENCHMARK(BM_RaycastCanvasObjects)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
