// The engine core's own costs: loading a scene file, one frame of plain objects,
// and invoking an event list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/RegisterAll.h"
#include "app/lib/Runner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCheck.h"

namespace {
using namespace engine;

// A component with no behaviour: the cost of carrying it through a frame.
class Sink : public Component {
 public:
  int calls = 0;
  void Poke() { ++calls; }
  static void Reflect(Reflector<Sink>& r) { r.Method("Poke", &Sink::Poke); }
};

// Writes ROOT/scenes/NAME.json with `count` objects in groups of ten under roots,
// each with a position and one component.
std::string WriteScene(const std::string& root, const std::string& name, int count) {
  std::filesystem::create_directories(root + "/scenes");
  std::ostringstream s;
  s << "{\"objects\": [";
  for (int g = 0; g < count / 10; ++g) {
    s << (g ? "," : "") << "{\"name\": \"G" << g << "\", \"position\": [" << g << ", 0, 0], \"children\": [";
    for (int i = 0; i < 9; ++i)
      s << (i ? "," : "") << "{\"name\": \"O" << i << "\", \"position\": [0, " << i
        << ", 0], \"components\": [{\"type\": \"Sink\"}]}";
    s << "]}";
  }
  s << "]}";
  std::ofstream(root + "/scenes/" + name + ".json") << s.str();
  return name;
}

struct Setup {
  Setup() {
    app::RegisterAll(TypeRegistry::Get());
    TypeRegistry::Get().Register<Sink>();
    Log::SetSink([](std::string_view) {});
  }
};
const std::string& Root() {
  static Setup setup;
  static std::string root = [] {
    std::string r = std::filesystem::temp_directory_path() / "tarvessa-bench";
    WriteScene(r, "Five", 500);
    WriteScene(r, "Thousand", 1000);
    return r;
  }();
  return root;
}

// Load (file read, parse, check, build) and unload of a 500-object scene.
void BM_LoadUnload500(benchmark::State& state) {
  World world;
  world.MakeCurrent();
  world.services().SetAssetsRoot(Root());
  for (auto _ : state) {
    world.LoadScene("Five");
    world.Step(1.0f / 60);
    world.UnloadSceneAsync("Five");
    world.Step(1.0f / 60);
    // A fresh read each time: the cache keeps templates, not scene files.
  }
  state.SetLabel("load + unload, µs per iteration");
}
BENCHMARK(BM_LoadUnload500)->Unit(benchmark::kMicrosecond);

// One frame of a 1,000-object scene whose components do nothing.
void BM_Frame1000(benchmark::State& state) {
  World world;
  world.MakeCurrent();
  world.services().SetAssetsRoot(Root());
  world.LoadScene("Thousand");
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["objects"] = double(world.objectCount());
}
BENCHMARK(BM_Frame1000)->Unit(benchmark::kMicrosecond);

// Invoking an event bound to ten live targets.
void BM_Invoke10(benchmark::State& state) {
  World world;
  world.MakeCurrent();
  Scene* scene = world.CreateScene("E");
  const TypeInfo& type = TypeOf<Sink>();
  const MethodInfo& poke = *type.FindMethods("Poke").front();
  SceneEvent event;
  for (int i = 0; i < 10; ++i) event.AddBinding(scene->CreateObject("T")->AddComponent<Sink>(), type, poke);
  for (auto _ : state) event.Invoke();
}
BENCHMARK(BM_Invoke10)->Unit(benchmark::kNanosecond);

// The field facts checked before a Start: a trigger with three facts, all met,
// and a component that declares none.
void BM_CheckFields(benchmark::State& state) {
  Root();  // registers the types
  World world;
  world.MakeCurrent();
  std::vector<std::string> problems;
  world.LoadSceneText(R"({"objects": [{"name": "Fx", "components": [
      {"type": "ScaleEventTrigger", "targetTransform": "Fx", "animationCurve": {"keys": [[0, 0], [1, 1]]}},
      {"type": "Sink"}]}]})", "Fx", "Fx.json", &problems);
  GameObject* fx = world.FindScene("Fx")->Find("Fx");
  const Component* c = state.range(0) ? fx->GetComponent(*TypeRegistry::Get().Find("ScaleEventTrigger"))
                                      : fx->GetComponent<Sink>();
  for (auto _ : state) benchmark::DoNotOptimize(CheckFields(*c));
  state.SetLabel(state.range(0) ? "three facts" : "no facts");
}
BENCHMARK(BM_CheckFields)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

}  // namespace

namespace {
// Boot to the first frame headless: settings, preferences, registration, the boot
// scene loaded and one frame stepped.
void BM_BootFirstFrame(benchmark::State& state) {
  app::RunOptions o;
  o.boot = true;
  o.frames = 1;
  o.assets = TM_SOURCE_DIR "/assets";
  o.data = std::filesystem::temp_directory_path() / "tarvessa-bench-data";
  Log::SetSink([](std::string_view) {});
  for (auto _ : state) benchmark::DoNotOptimize(app::Run(o));
}
BENCHMARK(BM_BootFirstFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
