/*
 * Turns command-line words into a RunOptions and plays a game from it without a window of its own.
 * ParseRunOptions fills and checks the options, the Session constructor builds the world in a
 * strict order (inputs, lock, services, record, scenes), Frames steps it and Finish gives the exit
 * code. exitCode_ ties these together: once it is non-zero no further frame is stepped, and the
 * world may not even exist. Stage clears come from a counter outside the session, so NoteClears
 * works on the difference since it last looked.
 */
#include "app/lib/Runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/lib/AccountServices.h"
#include "app/lib/CommandLine.h"
#include "app/lib/FreshRun.h"
#include "app/lib/RegisterAll.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "flow/MainScene.h"
#include "flow/StageList.h"
#include "flow/StageSwitch.h"
#include "text/Languages.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/services/HouseAds.h"
#include "platform/services/Services.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/view/ViewState.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/Random.h"
#include "platform/store/Settings.h"

namespace app {

const char* const kPlayUsage =
    "usage: tarvessa-play (--scene NAME)... | --boot [--assets DIR] [--frames N] [--dt S]\n"
    "                     [--script FILE] [--trace] [--data DIR] [--screen WxH] [--seed N]\n"
    "                     [--stage N [--language CODE]] [--expect-clear N]";

// The ranges here are typed by hand, while ParseRunOptions enforces the constants below, so a
// changed limit has to be changed in both places.
const char* const kRunOptionsHelp =
    "  --scene NAME     a scene to load; the first replaces, later ones load on top\n"
    "  --boot           the whole game from its first scene\n"
    "  --assets DIR     the assets folder (default: the installed one, else assets\n"
    "                   beside the program, else ./assets)\n"
    "  --frames N       frames to play, 0 to 1000000 (default: 1)\n"
    "  --dt S           seconds per frame, 0.0001 to 1 (default: 1/60)\n"
    "  --script FILE    scripted input, one line per moment (at 0.5 down X Y, ...)\n"
    "  --trace          print every lifecycle moment, event and call\n"
    "  --data DIR       where preferences and local stores live\n"
    "                   (default: $XDG_DATA_HOME/tarvessa-mirelow)\n"
    "  --screen WxH     the screen in pixels, 1 to 8192 a side (default: 540x960)\n"
    "  --seed N         the random source's seed (default: 1, so runs repeat)\n"
    "  --stage N        play stage N alone: the main scene (unless --scene names\n"
    "                   another) with a fresh record at stage N, from 1 to the last\n"
    "                   stage, as if the lobby had loaded it; the trace ends with the\n"
    "                   record\n"
    "  --language CODE  the language of --stage's record, a code of the languages\n"
    "                   table (assets/text/languages.json: ko, en, ...; default: ko)\n"
    "  --expect-clear N exit 1 unless exactly N stage clears happened (a stage run\n"
    "                   clears once, however often its success signal repeats)\n"
    "  --help           this text\n";

namespace {
// Also the upper bound for --expect-clear.
constexpr int kMaxFrames = 1000000;
constexpr int kMaxScreenSide = 8192;
constexpr float kMinDt = 0.0001f, kMaxDt = 1;

// The whole text must be one number: "", "12x", "+5" and values too large for an int are refused.
// A refusal can still have changed *out, as "12x" stores 12 first.
bool ToInt(const std::string& s, int* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A plain decimal number that fits a float; "inf", "nan" and overflow are refused.
bool ToFloat(const std::string& s, float* out) {
  // The general format takes "0.02" and "2e-2" but no hexadecimal. from_chars itself accepts "inf"
  // and "nan", so the isfinite test is what turns them away.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out, std::chars_format::general);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*out);
}
}  // namespace

// Logs the first obstacle and stops there. It runs before the lock is taken or a world made, so a
// refused run has not opened its stores.
bool InputsReadable(const RunOptions& o) {
  auto refuse = [](const std::string& what, const std::string& path, const std::string& why) {
    engine::Log::Error(what + " " + path + " cannot be read: it " + why);
    return false;
  };
  if (std::string why = UnreadableFolder(o.assets); !why.empty()) return refuse("assets folder", o.assets, why);
  if (!o.script.empty())
    if (std::string why = UnreadableFile(o.script); !why.empty()) return refuse("input script", o.script, why);
  // A data folder that does not exist yet is made when the run starts.
  std::string data = o.data.empty() ? engine::DefaultDataDir() : o.data;
  // A missing folder gives false with no error; ec is set only when the path could not be
  // examined, which is refused.
  std::error_code ec;
  bool there = std::filesystem::exists(data, ec);
  if (ec) return refuse("data folder", data, "cannot be looked at (" + ec.message() + ")");
  if (there)
    if (std::string why = UnreadableFolder(data); !why.empty()) return refuse("data folder", data, why);
  return true;
}

// Needs the data folder's lock to be held already, because clearing leftover temporary files would
// disturb another game still writing there. Settings are opened here because the house ads and the
// boot scene's name are read from them later.
void InstallServices(engine::World& world, const RunOptions& o) {
  engine::Services& services = world.services();
  std::string data = o.data.empty() ? engine::DefaultDataDir() : o.data;
  services.SetAssetsRoot(o.assets);
  services.OpenSettings(o.assets, data);
  engine::ClearStaleTemps(data);  // saves killed last time, before this run writes
  services.OpenPrefs(data + "/prefs.json");
  engine::ViewState& view = engine::ViewState::Of(world);
  view.screenWidth = o.screenWidth;
  view.screenHeight = o.screenHeight;
  world.SetTracing(o.trace);
}

// On false, *error holds the reason and *o may be partly filled. A null `taken` allows every
// option. Repeated options overwrite the earlier value, except --scene, which collects. In the
// `return *error = ..., false` lines the comma operator assigns first and then returns false.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* o, std::string* error,
                     const std::vector<std::string>* taken) {
  bool assetsNamed = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Values are never tested here, since value() has already stepped past them.
    if (taken && a.rfind("--", 0) == 0 && std::find(taken->begin(), taken->end(), a) == taken->end())
      return *error = a + " is not an option of this tool", false;
    // Takes the next word whatever it looks like: "--script --trace" makes "--trace" the script's
    // name. Advancing i keeps the loop from reading the value as an option.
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
    else if (a == "--expect-clear") {
      if (!value(&v)) return false;
      if (!ToInt(v, &o->expectClears) || o->expectClears < 0 || o->expectClears > kMaxFrames)
        return *error = "--expect-clear wants a whole number of clears from 0 to " + std::to_string(kMaxFrames) +
                        ", not " + v, false;
    } else if (a == "--stage") {
      if (!value(&v)) return false;
      if (!ToInt(v, &o->stage) || o->stage < 1) return *error = "--stage wants a stage number, not " + v, false;
    } else if (a == "--language") {
      if (!value(&o->language)) return false;
    } else if (a == "--scene") {
      if (!value(&v)) return false;
      o->scenes.push_back(v);
    } else if (a == "--assets") {
      if (!value(&o->assets)) return false;
      assetsNamed = true;
    } else if (a == "--data") {
      if (!value(&o->data)) return false;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--frames") {
      if (!value(&v)) return false;
      if (!ToInt(v, &o->frames) || o->frames < 0 || o->frames > kMaxFrames)
        return *error = "--frames wants a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " + v, false;
    } else if (a == "--dt") {
      if (!value(&v)) return false;
      if (!ToFloat(v, &o->dt) || o->dt < kMinDt || o->dt > kMaxDt)
        return *error = "--dt wants seconds from 0.0001 to 1, not " + v, false;
    } else if (a == "--seed") {
      if (!value(&v)) return false;
      int seed = 0;
      // Read as an int, so although the seed is stored unsigned, 2147483648 is already refused.
      if (!ToInt(v, &seed) || seed < 0) return *error = "--seed wants a whole number from 0 to 2147483647, not " + v, false;
      o->seed = std::uint32_t(seed);
    } else if (a == "--screen") {
      if (!value(&v)) return false;
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
      // which ToInt refuses. The npos test must come first, because the substr calls rely on a
      // found position.
      size_t x = v.find('x');
      auto side = [](int n) { return n >= 1 && n <= kMaxScreenSide; };
      if (x == std::string::npos || !ToInt(v.substr(0, x), &o->screenWidth) ||
          !ToInt(v.substr(x + 1), &o->screenHeight) || !side(o->screenWidth) || !side(o->screenHeight))
        return *error = "--screen wants WIDTHxHEIGHT, each from 1 to 8192, e.g. 540x960", false;
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  // Has to precede the language and stage checks, which read their tables from this folder.
  if (!assetsNamed) o->assets = FindAssets();
  // Checked after the loop so that --language may stand before --stage on the command line.
  if (!o->language.empty()) {
    if (o->stage == 0) return *error = "--language goes with --stage", false;
    const Tarvessa_Mirelow::Languages& languages = Tarvessa_Mirelow::Languages::Of(o->assets);
    if (!languages.FindCode(o->language)) {
      std::string codes;
      for (const auto& l : languages.languages) codes += (codes.empty() ? "" : ", ") + l.code;
      return *error = "--language wants a code of the languages table (" + (codes.empty() ? "none" : codes) +
                      "), not " + o->language, false;
    }
  }
  if (o->stage > 0) {
    // The stage list of the assets folder bounds the number (a folder without one,
    // a test fixture, does not).
    int32_t last = Tarvessa_Mirelow::StageList::Of(o->assets).last();
    if (last > 0 && o->stage > last)
      return *error = "--stage wants a stage number from 1 to " + std::to_string(last) + ", not " +
                      std::to_string(o->stage), false;
    // A stage is played in the main scene, and only one stage at a time.
    for (const std::string& scene : o->scenes)
      if (Tarvessa_Mirelow::StageSwitch::IsStageScene(scene))
        return *error = "--stage " + std::to_string(o->stage) + " loads its own stage: --scene " + scene +
                        " would be a second stage on screen", false;
    // With --boot the list stays as it is, since the constructor puts the boot scene in front.
    if (o->scenes.empty() && !o->boot) o->scenes.push_back("MainScene");
  }
  if (o->scenes.empty() && !o->boot) return *error = "give --scene NAME, --stage N or --boot", false;
  return true;
}

// Early returns leave exitCode_ set and world_ null, so callers must look at the code before using
// the world. It is 2 for a faulty script and 1 for the other failures.
Session::Session(const RunOptions& o) : options_(o) {
  RegisterAll(engine::TypeRegistry::Get());
  if (!InputsReadable(o)) {
    exitCode_ = 1;
    return;
  }
  engine::InputScript script;
  if (!o.script.empty()) {
    std::vector<std::string> problems;
    script = engine::LoadInputScript(o.script, &problems);
    // Every problem in the script is logged before giving up, so they can be mended in one go.
    for (const auto& p : problems) engine::Log::Error(p);
    if (!problems.empty()) {
      exitCode_ = 2;
      return;
    }
  }
  std::string data = o.data.empty() ? engine::DefaultDataDir() : o.data;
  engine::DataLock::Outcome locked;
  std::string why;
  // Taken before InstallServices touches the folder and kept in a member, so it lasts as long as
  // the session. Held and Failed end the run, while Unlockable only logs and goes on.
  lock_ = engine::DataLock::Take(data, &locked, &why);
  switch (locked) {
    case engine::DataLock::Outcome::Taken: break;
    case engine::DataLock::Outcome::Held:
      engine::Log::Error(why + ": close it first, or play on another folder with --data");
      exitCode_ = 1;
      return;
    case engine::DataLock::Outcome::Failed:  // nothing could be saved there
      engine::Log::Error(why);
      exitCode_ = 1;
      return;
    case engine::DataLock::Outcome::Unlockable:
      engine::Log::Error(why + "; playing on without the lock");
      break;
  }
  ForgetLastRun();
  // Seeded before the world exists, so anything drawn while it is built already comes from the
  // repeatable sequence.
  engine::Random::Seed(o.seed);

  world_ = std::make_unique<engine::World>();
  InstallServices(*world_, o);
  AddSystems(*world_);
  InstallAccountServices(*world_, data);
  // The writer reports finished saves through World::Post, using a plain pointer to the world; the
  // destructor detaches it before the world goes. The cast lets a cloud store of another kind keep
  // its own way of saving.
  if (o.saveBehind) {
    saves_ = std::make_unique<engine::SaveWriter>([w = world_.get()](std::function<void()> done) { w->Post(std::move(done)); });
    world_->services().prefs().WriteBehind(saves_.get());
    if (auto* local = dynamic_cast<engine::LocalCloudStore*>(world_->services().cloudStore.get()))
      local->WriteBehind(saves_.get());
  }
  // With 40 stages, "{stages}" in a card becomes "40". The 8 is the length of that marker, and the
  // search ends because digits can never form it again. Without a stage list the cards stay
  // unchanged.
  engine::HouseAds* ads = engine::InstallHouseAds(*world_, world_->services().settings());
  // A house card may say how many stages there are: "{stages}" reads as the last stage.
  if (int32_t last = Tarvessa_Mirelow::StageList::Of(o.assets).last(); last > 0)
    for (auto& card : ads->options().cards)
      for (auto& [language, words] : card)
        for (size_t at; (at = words.find("{stages}")) != std::string::npos;) words.replace(at, 8, std::to_string(last));
  // The device lies face up until a script (or the window) says otherwise.
  world_->GetSystem<engine::InputSystem>()->next().acceleration = {0, 0, -1};
  // Made even without a script, but set as feeder only when one was named, so an empty script
  // never takes over the input. The feeder keeps a plain pointer, so the player must outlive the
  // world.
  player_ = std::make_unique<engine::InputScriptPlayer>(std::move(script), *world_);
  if (!o.script.empty())
    world_->GetSystem<engine::InputSystem>()->SetFeeder(
        [p = player_.get()](engine::InputState& next, double now) { p->Feed(next, now); });

  if (o.stage > 0) {
    // What the boot scene and the lobby's record load would leave behind.
    if (auto* registry = Tarvessa_Mirelow::MainSystem::Instance()) {
      // The record is fetched and filled only after SystemStart, and before any scene is loaded
      // that could read it.
      registry->SystemStart();
      Tarvessa_Mirelow::GameDataManager* data = registry->GameDataManager();
      data->currentStage = o.stage;
      data->clearStage = o.stage;
      // An unknown or empty code ends as Korean, matching the help's default of ko.
      const auto* language = Tarvessa_Mirelow::Languages::Of(o.assets).FindCode(o.language);
      data->language = language ? Tarvessa_Mirelow::GameDataManager::Language(language->id)
                                : Tarvessa_Mirelow::GameDataManager::Language::Korean;
    }
  }
  std::vector<std::string> scenes = o.scenes;
  // The boot scene goes first, so it is the one loaded as Single; with --scene X as well, X is
  // added on top of it.
  if (o.boot) scenes.insert(scenes.begin(), world_->services().settings().GetString("boot.scene", "Boot"));
  for (size_t i = 0; i < scenes.size(); ++i)
    ops_.push_back(world_->LoadScene(scenes[i], i == 0 ? engine::LoadMode::Single : engine::LoadMode::Additive));
  // Catches loads that fail at once; those that fail later are caught after the first step in
  // Frames.
  for (const auto& op : ops_)
    if (op->failed) exitCode_ = 1;
  // Clears counted before this point belong to earlier runs in the same process.
  clearsSeen_ = Tarvessa_Mirelow::MainScene::ClearCount();
}

// The lock is released with the members, after this body, so the folder is still held while the
// world is torn down.
Session::~Session() {
  // Saves made while the world goes still land (the writer goes after it), but
  // their completions have no frame to arrive on.
  if (saves_) saves_->Detach();
  // The world goes before the script player that feeds it.
  world_.reset();
}

// May be called repeatedly to play on. Zero frames gives true without stepping, and false means
// exitCode_ is set.
bool Session::Frames(int n) {
  if (exitCode_ != 0) return false;
  for (int f = 0; f < n; ++f) {
    // Read before Step advances the count. It asks the world rather than f, so a later call does
    // not repeat the load check.
    bool first = world_->time().frameCount == 0;
    world_->Step(options_.dt);
    NoteClears();
    if (first)
      for (const auto& op : ops_)
        if (op->failed) return exitCode_ = 1, false;
  }
  return true;
}

// The exit code is tested first because world_ may be null. Preferences are saved before the
// clears are compared, so a wrong count still leaves them written. A negative expectClears means
// no count was asked for.
int Session::Finish() {
  if (exitCode_ != 0) return exitCode_;
  // Has to run before tracing is switched off on the next line.
  if ((options_.stage > 0 || options_.boot) && world_->tracing()) TraceEnd();
  world_->SetTracing(false);
  world_->services().prefs().Save();
  if (options_.expectClears >= 0 && stageClears_ != options_.expectClears) {
    engine::Log::Error(std::to_string(stageClears_) + " stage clears happened, " +
                       std::to_string(options_.expectClears) + " expected");
    return 1;
  }
  return 0;
}

// Writes the record's line for stage and boot runs alike; the language and scene lines follow only
// for a boot run.
void Session::TraceEnd() {
  auto* registry = Tarvessa_Mirelow::MainSystem::Instance();
  Tarvessa_Mirelow::GameDataManager* data = registry ? registry->GameDataManager() : nullptr;
  if (data)
    engine::Log::Line("end record currentStage " + std::to_string(data->currentStage) + " clearStage " +
                      std::to_string(data->clearStage) + " hint " + std::to_string(data->hint));
  if (!options_.boot) return;
  // A whole game's run also says what the player would see: the language and the scenes.
  // The language by its stage table's name: Korean, English, ...
  if (data) {
    // A number missing from the table is printed as "unknown" and the number.
    const auto* language = Tarvessa_Mirelow::Languages::Of(options_.assets).Find(int32_t(data->language));
    engine::Log::Line("end language " + (language ? language->table : "unknown " + std::to_string(int(data->language))));
  }
  std::string names;
  for (const auto& scene : world_->scenes()) names += " " + scene->name();
  engine::Log::Line("end scenes" + names);
}

// Decides which clear signals count as new stage clears. If the counter went from 3 to 5 within
// one run, the loop goes round twice: the first raises stageClears_, the second finds the same run
// and is only traced.
void Session::NoteClears() {
  int now = Tarvessa_Mirelow::MainScene::ClearCount();
  if (now == clearsSeen_) return;
  // The stage scene on screen names the run: its objects live exactly as long as the
  // run does (a reload or the next stage makes new ones).
  const engine::Scene* stage = nullptr;
  for (const auto& scene : world_->scenes())
    if (Tarvessa_Mirelow::StageSwitch::IsStageScene(scene->name())) {
      stage = scene.get();
      break;
    }
  engine::Ref<engine::GameObject> run;
  // The first root object serves as the run's identity. With no stage scene, or an empty one, run
  // stays null and each signal counts.
  if (stage && !stage->roots().empty()) run = stage->roots().front()->gameObject();
  std::string name = stage ? stage->name() : std::string("no stage");
  std::string frame = "frame " + std::to_string(world_->time().frameCount) + " ";
  for (; clearsSeen_ < now; ++clearsSeen_) {
    // Get() also demands that the remembered object still exists, so a destroyed run never
    // matches.
    bool again = run && run == clearedRun_ && clearedRun_.Get();
    if (!again) {
      ++stageClears_;
      clearedRun_ = run;
    }
    if (world_->tracing())
      engine::Log::Line(frame + "clear " + name + (again ? " again in the same run: not counted" : ""));
  }
}

// The result of Frames can be ignored, because Finish returns the exit code it left behind.
int Run(const RunOptions& o) {
  Session session(o);
  session.Frames(o.frames);
  return session.Finish();
}

}  // namespace app
