// The whole game on a data folder whose settings choose the network store, played
// in real time as a player would (the frames paced so the server's answers come
// while they run), for the tests against a real record service:
//
//   cloud-game play  DATA [--clear N] [--pause-ms M[,M2...]] [--trace]
//       boots, signs in, waits for the lobby's read of the record, presses Start,
//       then clears N stages by their own solve replays, pressing Next after each
//       (waiting M ms of real time on the clear panel first: M2 after the second
//       clear, and so on, the last one for the rest) and waiting for the next stage
//   cloud-game saves DATA --count N [--interval-ms M]
//       boots, signs in, waits for the record, then earns a hint N times, one save
//       each, M ms apart
//
// Then waits (at most 30 s) until the outbox is empty. Prints "signed in ID",
// "record C S H" when the record is read, "clear StageN" for each clear, and at the
// end "end record C S H pending P". Exit 0; 3 when a step did not come in time (the
// line says which); 4 when writes were still pending at the end; 2 for a bad command line.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "stages/StageReplay.h"
#include "account/Database.h"
#include "account/Login.h"
#include "app/lib/Runner.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "flow/StageSwitch.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/services/NetCloudStore.h"
#include "platform/store/AtomicFile.h"

namespace {
using Clock = std::chrono::steady_clock;
using namespace Tarvessa_Mirelow;

struct Game {
  app::Session& session;
  engine::World& world;
  std::unique_ptr<engine::InputScriptPlayer> player;

  // One frame, then a little real time for the server's answers.
  void Frame() {
    session.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Steps frames until `done` holds; false (with a line naming `what`) after `seconds`.
  bool Until(const char* what, const std::function<bool()>& done, double seconds = 30) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Clock::now() > until) {
        std::printf("timed out waiting for %s\n", what);
        return false;
      }
      Frame();
    }
    return true;
  }
  void Wait(int ms) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) Frame();
  }
  // Plays `text` (input script lines) with its times counted from `from` seconds of game time.
  void Play(const std::string& text, double from) {
    std::vector<std::string> problems;
    engine::InputScript script = engine::ParseInputScript(text, "cloud-game", &problems);
    for (const auto& p : problems) std::printf("error %s\n", p.c_str());
    for (auto& line : script.lines) line.at += from;
    player = std::make_unique<engine::InputScriptPlayer>(std::move(script), world);
    world.GetSystem<engine::InputSystem>()->SetFeeder(
        [p = player.get()](engine::InputState& next, double now) { p->Feed(next, now); });
  }
  // The stage scene on screen, or 0.
  int Stage() const {
    for (const auto& scene : world.scenes())
      if (StageSwitch::IsStageScene(scene->name())) return std::atoi(scene->name().c_str() + 5);
    return 0;
  }
  engine::NetCloudStore* Store() const { return dynamic_cast<engine::NetCloudStore*>(world.services().cloudStore.get()); }
  std::string Record() const {
    GameDataManager* d = ReachGameData(nullptr, nullptr);
    return d ? std::to_string(d->currentStage) + " " + std::to_string(d->clearStage) + " " + std::to_string(d->hint) : "none";
  }
};

int Main(const std::vector<std::string>& args) {
  if (args.size() < 2 || (args[0] != "play" && args[0] != "saves")) {
    std::fprintf(stderr, "usage: cloud-game play DATA [--clear N] [--pause-ms M[,M2...]] [--trace] | saves DATA --count N [--interval-ms M]\n");
    return 2;
  }
  bool play = args[0] == "play";
  int clears = 0, count = 0, intervalMs = 50;
  std::vector<int> pauses{0};
  app::RunOptions o;
  o.boot = true;
  o.assets = TM_SOURCE_DIR "/assets";
  o.data = args[1];
  for (size_t i = 2; i < args.size(); ++i) {
    auto number = [&] { return i + 1 < args.size() ? std::atoi(args[++i].c_str()) : -1; };
    if (args[i] == "--clear") clears = number();
    else if (args[i] == "--pause-ms" && i + 1 < args.size()) {
      pauses.clear();
      for (size_t at = 0, comma; at <= args[i + 1].size(); at = comma + 1) {
        comma = std::min(args[i + 1].find(',', at), args[i + 1].size());
        pauses.push_back(std::atoi(args[i + 1].substr(at, comma - at).c_str()));
      }
      ++i;
    }
    else if (args[i] == "--count") count = number();
    else if (args[i] == "--interval-ms") intervalMs = number();
    else if (args[i] == "--trace") o.trace = true;
    else return std::fprintf(stderr, "cloud-game: unknown argument %s\n", args[i].c_str()), 2;
  }
  o.frames = 0;
  app::Session session(o);
  if (session.exitCode() != 0) return session.exitCode();
  Game game{session, session.world(), nullptr};
  engine::World& world = game.world;

  if (!game.Until("the sign-in", [&] { return Login::user.has_value() && world.FindScene("Lobby"); })) return 3;
  std::printf("signed in %s\n", Login::user->userId.c_str());
  if (!game.Until("the record", [&] {
        Database* db = ReachDatabase(nullptr, nullptr);
        return db && db->recordRead();
      }))
    return 3;
  std::printf("record %s\n", game.Record().c_str());

  if (play && clears > 0) {
    game.Play("at 0.2 click Canvas/Start\n", world.time().time);
    for (int done = 0; done < clears; ++done) {
      int stage = 0;
      if (!game.Until("a stage on screen", [&] { return (stage = game.Stage()) > 0; })) return 3;
      std::optional<std::string> solve = engine::ReadFile(stagereplay::ReplayOf(stage, "solve", TM_SOURCE_DIR "/stages"));
      if (!solve) return std::printf("no solve replay for stage %d\n", stage), 3;
      // The replay counts from the stage on screen at frame 2 of a run of its own;
      // whole tenths of a second keep the physics steps where they were.
      double from = std::ceil(world.time().time * 10 + 1) / 10 - 2.0 / 60 - 0.5 / 60;
      int cleared = MainScene::ClearCount();
      game.Play(*solve, from);
      if (!game.Until("the clear", [&] { return MainScene::ClearCount() > cleared; })) return 3;
      std::printf("clear Stage%d\n", stage);
      std::fflush(stdout);
      game.Wait(300 + pauses[std::min(size_t(done), pauses.size() - 1)]);
      game.Play("at 0.1 click UI/ClearPanel/Card/Next\n", world.time().time);
      if (!game.Until("the next stage", [&] { return game.Stage() != stage && game.Stage() > 0; })) return 3;
    }
  }
  if (!play) {
    for (int i = 0; i < count; ++i) {
      ReachGameData(nullptr, nullptr)->hint += 1;
      ReachDatabase(nullptr, nullptr)->DataSave();
      game.Wait(intervalMs);
    }
  }
  engine::NetCloudStore* store = game.Store();
  bool sent = game.Until("the outbox to empty", [&] { return !store || store->pendingWrites() == 0; });
  std::printf("end record %s pending %zu\n", game.Record().c_str(), store ? store->pendingWrites() : size_t(0));
  session.Finish();
  return sent ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return Main(std::vector<std::string>(argv + 1, argv + argc));
}
