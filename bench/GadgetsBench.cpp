// The input gadgets' cost: one frame of 200 live gadgets of every kind while a
// scripted pointer drags one of them, and a scratch surface carrying 1,000 or
// 5,000 stamps: a physics step that stamps, the headless frame with its draw list,
// SDL's software renderer drawing it whole, an idle frame in the window's way
// (only what changed is drawn), and unloading the stage.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "app/lib/RegisterAll.h"
#include "gadgets/TextureScratch.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Services.h"
#include "platform/sdl/Renderer.h"
#include "platform/view/Screen.h"
#include "platform/view/ViewSystem.h"

namespace {
using namespace engine;

// One gadget of each of the 25 kinds, as scene objects at (x, y); `n` makes the
// names unique. Each carries what it needs (images, texts, targets, colliders).
void Gadgets(std::ostringstream& s, int n, float x, float y) {
  // Position of slot i in a grid five wide. Slot 13 is column 3 of row 2, so it lies at x + 1.5, y
  // + 0.8. The 25 slots span 2.0 by 1.6 units.
  auto at = [&](int i) {
    std::ostringstream p;
    p << "[" << x + (i % 5) * 0.5f << ", " << y + (i / 5) * 0.4f << ", 0]";
    return p.str();
  };
  // The suffix is also added to the references between gadgets, which keeps them within their own
  // group: "Handle3" points to "Swipe3", "Summon3" and "Image3".
  std::string k = std::to_string(n);
  // Writes a comma before the object, so the array must already hold one; GadgetScene puts the
  // camera there first. The given components follow a sprite that each gadget gets.
  auto obj = [&](int i, const std::string& name, const std::string& comps) {
    s << R"(, {"name": ")" << name << k << R"(", "position": )" << at(i) << R"(, "components": [)"
      << R"({"type": "SpriteRenderer", "shape": "rect", "size": [0.3, 0.3], "color": [0.5, 0.6, 0.7, 1]}, )" << comps
      << "]}";
  };
  // Ends in a comma and a space, so another component has to follow it.
  const std::string box = R"({"type": "BoxCollider2D", "size": [0.3, 0.3]}, )";
  obj(0, "Move", box + R"({"type": "Rigidbody2D", "bodyType": "kinematic"}, {"type": "Drag_ObjectMove", "lerp": true})");
  obj(1, "Swipe", box + R"({"type": "Drag_Direction"})");
  obj(2, "Summon", box + R"({"type": "Drag_ObjectSummon", "thisImage": "Canvas/Image)" + k + R"("})");
  // The blade names its own object as its collider, and that collider starts disabled.
  obj(3, "Blade", R"({"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true, "enabled": false},
    {"type": "Drag_LineCut", "thisCollider": "Blade)" + k + R"("})");
  obj(4, "Handle", box + R"({"type": "LengthenObject", "targetEyes": "Swipe)" + k + R"(", "targetRectTransform": "Canvas/Image)" +
                       k + R"(", "switchTransform": "Summon)" + k + R"("})");
  obj(5, "Hold", R"({"type": "HoldPosition", "x_Hold": true, "y_Hold": true})");
  obj(6, "HoldY", R"({"type": "HoldPositionY", "y_UpFreeze": true})");
  obj(7, "Keep", box + R"({"type": "Touch_Keep", "keepTime": 1})");
  obj(8, "KeepStop", box + R"({"type": "Touch_Keep_Stop", "keepTime": 1})");
  // The reference is by name and points to an object written after this one, as the Canvas paths
  // do, so a gadget can refer ahead in the text.
  obj(9, "Group", R"({"type": "Touch_MultiMain", "touch_MultiParts": ["Part)" + k + R"("]})");
  obj(10, "Part", R"({"type": "Touch_MultiParts"})");
  obj(11, "Pad", R"({"type": "Touchpad", "thisImage": "Canvas/Image)" + k + R"("})");
  obj(12, "Colour", R"({"type": "TouchpadColorChange", "thisImage": "Canvas/Image)" + k + R"("})");
  obj(13, "Point", box + R"({"type": "TouchPoint"})");
  obj(14, "Ray", R"({"type": "CameraRaycast"})");
  obj(15, "Latch", R"({"type": "BoxUp"})");
  obj(16, "Jump", R"({"type": "RandomButtonSummon", "countText": "Canvas/Text)" + k + R"(", "buttonTransform": "Hold)" + k +
                      R"("})");
  obj(17, "Gauge", R"({"type": "Gyro_Gauge"})");
  obj(18, "TiltX", R"({"type": "Gyro_RotationX", "direction": "All"})");
  obj(19, "TiltY", R"({"type": "Gyro_RotationY"})");
  obj(20, "TiltZ", R"({"type": "Gyro_RotationZ"})");
  obj(21, "Tag", R"({"type": "Gyro_Acceleration"})");
  obj(22, "Scratch", box + R"({"type": "TextureScratch", "maskPrefab": "ScratchWipe"}, {"type": "ScratchEffectObject"})");
  obj(23, "Marked", box + R"({"type": "ScratchEffectObject"})");
  obj(24, "Masked", box + R"({"type": "ScratchEffectMaskObject"})");
}

std::string GadgetScene(int groups) {
  std::ostringstream s;
  s << R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
  // Two columns 2.6 apart and rows 2.2 apart, which is more than a group's extent with its sprites
  // (2.3 by 1.9), so groups do not overlap. Group 7 starts at (0.1, 2.1), and its last slot is at
  // (2.1, 3.7).
  for (int g = 0; g < groups; ++g) Gadgets(s, g, -2.5f + (g % 2) * 2.6f, -4.5f + (g / 2) * 2.2f);
  s << R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)";
  // One image and one text for each group, under the numbers that the gadgets' paths use. The
  // comma goes before the later groups only, as this array starts empty.
  for (int g = 0; g < groups; ++g)
    s << (g ? ", " : "") << R"({"name": "Image)" << g << R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Text)" << g << R"(", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "10"}]})";
  s << "]}]}";
  return s.str();
}

// A world with the game's systems over the test fixtures (for the stamp template).
struct BenchWorld {
  World world;
  // Points to a system held by world, so it must not be used after the world is gone. It is null
  // until AddSystems has run.
  InputSystem* input = nullptr;
  explicit BenchWorld(const std::string& scene) {
    app::RegisterAll(TypeRegistry::Get());
    Log::SetSink([](std::string_view) {});
    world.MakeCurrent();
    world.services().SetAssetsRoot(TM_SOURCE_DIR "/tests/fixtures");
    Screen::SetSize(540, 960);
    app::AddSystems(world);
    input = world.GetSystem<InputSystem>();
    std::vector<std::string> problems;
    ok = world.LoadSceneText(scene, "Bench", "Bench.json", &problems);
    // Filled in on success too, so callers decide by ok and read error only when ok is false.
    error = problems.empty() ? "scene did not load" : problems[0];
  }
  bool ok = false;
  std::string error;
  // World position to screen pixels for a camera centred on the origin: the middle of the 540 x
  // 960 screen is (270, 480), and 96 pixels make one unit, so 10 units fill the height. The y axis
  // is not flipped: (1, -2) becomes (366, 288).
  static Vec2 Px(Vec3 w) { return {270 + 96 * w.x, 480 + 96 * w.y}; }
};

void BM_TwoHundredGadgetsWhileDragging(benchmark::State& state) {
  BenchWorld b(GadgetScene(8));
  if (!b.ok) return state.SkipWithError(b.error.c_str());
  b.world.Step(1.0f / 60);
  // Read after a first frame, so the press below lands on the centre of the box where it really
  // stands.
  Vec3 start = b.world.Find("Move0")->transform()->position();
  b.input->next().acceleration = {0.4f, 0.2f, -0.8f};
  // The press gets a frame of its own before the pointer moves, so the drag begins outside the
  // measured loop.
  b.input->next().fingers[0] = {true, BenchWorld::Px(start)};
  b.world.Step(1.0f / 60);
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    // A circle of radius 0.8 that passes through start: angle 0 gives start itself, and half a
    // turn gives a point 1.6 to its left. The pointer therefore leaves the box without a jump, and
    // a full turn takes about 126 frames.
    Vec3 p = start + Vec3{0.8f * std::cos(angle) - 0.8f, 0.8f * std::sin(angle), 0};
    b.input->next().fingers[0] = {true, BenchWorld::Px(p)};
    b.world.Step(1.0f / 60);
  }
  // The dragged box follows the pointer: it has left where it started.
  state.counters["dragged"] = (b.world.Find("Move0")->transform()->position() - start).Length();
  state.counters["gadgets"] = 8 * 25;
  state.counters["objects"] = double(b.world.objectCount());
}
BENCHMARK(BM_TwoHundredGadgetsWhileDragging)->Unit(benchmark::kMicrosecond);

// A surface scratched until it carries `count` stamps, the pointer then lifted.
// `sensors`: the stamps are trigger circles with a kinematic body and a
// MatchObject, as the foggy window's are, over three trigger spots.
std::string ScratchScene(bool sensors) {
  std::string s = R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Glass", "components": [{"type": "BoxCollider2D", "size": [5, 9]},
        {"type": "SpriteRenderer", "shape": "rect", "size": [5, 9], "color": [0.6, 0.6, 0.6, 1], "sortingOrder": 10},
        {"type": "TextureScratch", "maskPrefab": ")" + std::string(sensors ? "Templates/Wipe" : "ScratchWipe") +
                  R"(", "childTransform": "Glass/Wipes", "maxStamps": 100000},
        {"type": "ScratchEffectObject"}], "children": [{"name": "Wipes"}]})";
  if (sensors) {
    s += R"(, {"name": "Templates", "active": false, "children": [{"name": "Wipe", "components": [
        {"type": "SpriteRenderer", "shape": "circle", "size": [0.5, 0.5], "color": [0.62, 0.82, 0.96, 1], "sortingOrder": 2},
        {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}, {"type": "Rigidbody2D", "bodyType": "kinematic"},
        {"type": "MatchObject", "matchNumber": 5}]}]})";
    for (int i = 0; i < 3; ++i)
      s += R"(, {"name": "Spot)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i - 1) +
           R"(, 1, 0], "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
           {"type": "MatchEventTrigger", "matchNumber": 5}]})";
  }
  return s + "]}";
}

struct Scratched : BenchWorld {
  explicit Scratched(int count, bool sensors = false) : BenchWorld(ScratchScene(sensors)) {
    if (!ok) return;
    world.Step(1.0f / 60);
    surface = world.Find("Glass")->GetComponent<Tarvessa_Mirelow::TextureScratch>();
    while (surface->stampCount() < count && frame < 4 * count) Rub();
    input->next().fingers[0].pressed = false;
    world.Step(1.0f / 60);
    stamps = surface->stampCount();
  }
  // One frame of one physics step with the finger down, on a Lissajous path: one stamp.
  void Rub() {
    float t = frame++ * 0.01f;
    Vec3 p{2.2f * std::sin(t * 3.1f), 4.2f * std::sin(t * 1.7f), 0};
    input->next().fingers[0] = {true, Px(p)};
    world.Step(0.02f);
  }
  Tarvessa_Mirelow::TextureScratch* surface = nullptr;
  int frame = 0;
  int stamps = 0;
};

// One physics step that stamps, with the surface carrying n stamps (sensor stamps
// with the second argument 1), the draw list built; 500 steps, so about n stamps.
void BM_ScratchStep(benchmark::State& state) {
  Scratched s(int(state.range(0)), state.range(1) != 0);
  if (!s.ok) return state.SkipWithError(s.error.c_str());
  s.world.GetSystem<ViewSystem>()->SetBuildDrawList(true);
  for (auto _ : state) s.Rub();
  state.counters["stamps"] = s.surface->stampCount();
}
BENCHMARK(BM_ScratchStep)
    ->Args({1000, 0})->Args({5000, 0})->Args({1000, 1})->Args({5000, 1})
    ->Iterations(500)->Unit(benchmark::kMicrosecond);

// Unloading the scene of a surface carrying n stamps (sensor stamps with the second argument 1).
void BM_ScratchUnload(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Scratched>(int(state.range(0)), state.range(1) != 0);
    if (!s->ok) return state.SkipWithError(s->error.c_str());
    s->world.UnloadSceneAsync("Bench");
    state.ResumeTiming();
    s->world.Step(1.0f / 60);
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScratchUnload)
    ->Args({1000, 0})->Args({5000, 0})->Args({1000, 1})->Args({5000, 1})
    ->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FiveThousandStampsHeadless(benchmark::State& state) {
  Scratched s(5000);
  if (!s.ok) return state.SkipWithError(s.error.c_str());
  // Building stays on during the loop, so each timed frame includes turning the stamped surface
  // into draw commands.
  s.world.GetSystem<ViewSystem>()->SetBuildDrawList(true);
  for (auto _ : state) s.world.Step(1.0f / 60);
  state.counters["stamps"] = s.stamps;
  state.counters["commands"] = double(s.world.GetSystem<ViewSystem>()->drawList().commands.size());
}
BENCHMARK(BM_FiveThousandStampsHeadless)->Unit(benchmark::kMicrosecond);

void BM_StampsRendered(benchmark::State& state) {
  Scratched s(int(state.range(0)));
  if (!s.ok) return state.SkipWithError(s.error.c_str());
  auto* view = s.world.GetSystem<ViewSystem>();
  view->SetBuildDrawList(true);
  s.world.Step(1.0f / 60);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    sdl::Renderer renderer(sdl, TM_SOURCE_DIR "/tests/fixtures");
    renderer.Draw(view->drawList(), 540, 960);  // the first draw makes what is kept
    for (auto _ : state) {
      renderer.Draw(view->drawList(), 540, 960);
      SDL_RenderPresent(sdl);
    }
  }
  state.counters["stamps"] = s.stamps;
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_StampsRendered)->Arg(1)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A frame after scratching, drawn as the window draws: only what changed (nothing).
void BM_IdleFrameAfterStamps(benchmark::State& state) {
  Scratched s(int(state.range(0)));
  if (!s.ok) return state.SkipWithError(s.error.c_str());
  auto* view = s.world.GetSystem<ViewSystem>();
  view->SetBuildDrawList(true);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  size_t drawn = 0;
  {
    sdl::Renderer renderer(sdl, TM_SOURCE_DIR "/tests/fixtures");
    s.world.Step(1.0f / 60);
    renderer.DrawChanges({&view->drawList()}, 540, 960, true);
    for (auto _ : state) {
      s.world.Step(1.0f / 60);
      drawn += renderer.DrawChanges({&view->drawList()}, 540, 960, true).size();
    }
  }
  state.counters["stamps"] = s.stamps;
  state.counters["rects_drawn"] = double(drawn);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_IdleFrameAfterStamps)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
