#include "app/lib/Runner.h"

#include <charconv>
#include <cstdio>

#include "app/lib/RegisterAll.h"
#include "core/MainSystem.h"
#include "flow/MainScene.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/Random.h"
#include "platform/store/Settings.h"

namespace app {

const char* const kPlayUsage =
    "usage: tarvessa-play (--scene NAME)... | --boot [--assets DIR] [--frames N] [--dt S]\n"
    "                     [--script FILE] [--trace] [--data DIR] [--screen WxH] [--seed N] [--expect-clear]";

namespace {
bool ToInt(const std::string& s, int* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToFloat(const std::string& s, float* out) {
  try {
    size_t used = 0;
    *out = std::stof(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

void InstallServices(engine::Services& services, const RunOptions& o) {
  std::string data = o.data.empty() ? engine::DefaultDataDir() : o.data;
  services.SetAssetsRoot(o.assets);
  services.OpenSettings(o.assets, data);
  services.OpenPrefs(data + "/prefs.json");
  services.screenWidth = o.screenWidth;
  services.screenHeight = o.screenHeight;
  services.trace = o.trace;
}

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* o, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--trace") o->trace = true;
    else if (a == "--boot") o->boot = true;
    else if (a == "--expect-clear") o->expectClear = true;
    else if (a == "--scene") {
      if (!value(&v)) return false;
      o->scenes.push_back(v);
    } else if (a == "--assets") {
      if (!value(&o->assets)) return false;
    } else if (a == "--data") {
      if (!value(&o->data)) return false;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--frames") {
      if (!value(&v)) return false;
      if (!ToInt(v, &o->frames) || o->frames < 0) return *error = "--frames wants a whole number >= 0", false;
    } else if (a == "--dt") {
      if (!value(&v)) return false;
      if (!ToFloat(v, &o->dt) || !(o->dt > 0)) return *error = "--dt wants a number of seconds > 0", false;
    } else if (a == "--seed") {
      if (!value(&v)) return false;
      int seed = 0;
      if (!ToInt(v, &seed) || seed < 0) return *error = "--seed wants a whole number >= 0", false;
      o->seed = std::uint32_t(seed);
    } else if (a == "--screen") {
      if (!value(&v)) return false;
      size_t x = v.find('x');
      if (x == std::string::npos || !ToInt(v.substr(0, x), &o->screenWidth) ||
          !ToInt(v.substr(x + 1), &o->screenHeight) || o->screenWidth <= 0 || o->screenHeight <= 0)
        return *error = "--screen wants WIDTHxHEIGHT, e.g. 540x960", false;
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  if (o->scenes.empty() && !o->boot) return *error = "give --scene NAME or --boot", false;
  return true;
}

Session::Session(const RunOptions& o) : options_(o) {
  RegisterAll(engine::TypeRegistry::Get());
  engine::InputScript script;
  if (!o.script.empty()) {
    std::vector<std::string> problems;
    script = engine::LoadInputScript(o.script, &problems);
    for (const auto& p : problems) engine::Log::Error(p);
    if (!problems.empty()) {
      exitCode_ = 2;
      return;
    }
  }
  engine::Random::Seed(o.seed);
  GenericSingleton<Tarvessa_Mirelow::MainSystem>::ResetForNewRun();

  world_ = std::make_unique<engine::World>();
  InstallServices(world_->services(), o);
  AddSystems(*world_);
  // The device lies face up until a script (or the window) says otherwise.
  world_->GetSystem<engine::InputSystem>()->next().acceleration = {0, 0, -1};
  player_ = std::make_unique<engine::InputScriptPlayer>(std::move(script), *world_);
  if (!o.script.empty())
    world_->GetSystem<engine::InputSystem>()->SetFeeder(
        [p = player_.get()](engine::InputState& next, double now) { p->Feed(next, now); });

  std::vector<std::string> scenes = o.scenes;
  if (o.boot) scenes.insert(scenes.begin(), world_->services().settings().GetString("boot.scene", "Boot"));
  for (size_t i = 0; i < scenes.size(); ++i)
    ops_.push_back(world_->LoadScene(scenes[i], i == 0 ? engine::LoadMode::Single : engine::LoadMode::Additive));
  for (const auto& op : ops_)
    if (op->failed) exitCode_ = 1;
  clearsBefore_ = Tarvessa_Mirelow::MainScene::ClearCount();
}

Session::~Session() {
  // The world goes before the script player that feeds it.
  world_.reset();
}

bool Session::Frames(int n) {
  if (exitCode_ != 0) return false;
  for (int f = 0; f < n; ++f) {
    bool first = world_->time().frameCount == 0;
    world_->Step(options_.dt);
    if (first)
      for (const auto& op : ops_)
        if (op->failed) return exitCode_ = 1, false;
  }
  return true;
}

int Session::Finish() {
  if (exitCode_ != 0) return exitCode_;
  world_->services().trace = false;
  world_->services().prefs().Save();
  if (options_.expectClear && Tarvessa_Mirelow::MainScene::ClearCount() == clearsBefore_) {
    engine::Log::Error("no stage clear happened");
    return 1;
  }
  return 0;
}

int Run(const RunOptions& o) {
  Session session(o);
  session.Frames(o.frames);
  return session.Finish();
}

}  // namespace app
