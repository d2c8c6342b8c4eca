// The helper of kill_saves.sh for the network store against a real record service
// (kill_net_saves.sh starts it and names it in TM_CLOUD_URL): a headless world signs
// in with its device account, reads the record, then earns a hint over and over,
// one save each, until it is killed.
//
//   net-save-loop save  DIR JOURNAL         generation after generation: hint = n,
//                                           noted when begun, when the save call has
//                                           returned, and when the server acknowledged it
//   net-save-loop check DIR JOURNAL STATE   the next start: once its outbox is sent the
//                                           record holds every save that returned (so at
//                                           least the last acknowledged), and no hint
//                                           counted twice (at most the last begun)
//   net-save-loop start DIR                 start-up clean-up, then the temporary
//                                           files still in the folder
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "KillHelper.h"

#include "account/Database.h"
#include "account/Login.h"
#include "app/lib/AccountServices.h"
#include "app/lib/RegisterAll.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "platform/engine/Engine.h"
#include "platform/services/NetCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"

namespace {
using namespace Tarvessa_Mirelow;
using kill_helper::Note;

// A started game on DIR: signed in at the record service, the record read.
class Run {
 public:
  explicit Run(const std::string& dir) {
    engine::Log::SetInfoMuted(true);
    app::RegisterAll(engine::TypeRegistry::Get());
    if (!engine::ReadFile(dir + "/settings.json")) {
      const char* url = std::getenv("TM_CLOUD_URL");
      std::string settings = std::string(R"({"services": {"cloudStore": "network", "network": {"databaseUrl": ")") +
                             (url ? url : "") + R"(", "retryFirstMs": 50, "retryMaxMs": 200}}})";
      engine::WriteFileAtomic(dir + "/settings.json", settings, nullptr);
    }
    engine::Services& s = world.services();
    s.OpenPrefs(dir + "/prefs.json");
    s.OpenSettings(TM_SOURCE_DIR "/assets", dir);
    app::InstallAccountServices(world, dir);
    MainSystem::Instance()->SystemStart();
    std::vector<std::string> problems;
    world.LoadSceneText(R"({"objects": [{"name": "Login", "components": [{"type": "Login"}]},
        {"name": "Record", "components": [{"type": "Database"}]}]})",
                        "Lobby", "Lobby.json", &problems);
  }
  bool Until(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Signs in and reads the record; false with a line when either does not come.
  bool Begin() {
    if (!Until([] { return Login::user.has_value(); }, 20)) return std::printf("no sign-in\n"), false;
    ReachDatabase(nullptr, nullptr)->DataLoad();
    if (!Until([] { return ReachDatabase(nullptr, nullptr)->recordRead(); }, 20)) return std::printf("no record\n"), false;
    return true;
  }
  engine::NetCloudStore& store() { return static_cast<engine::NetCloudStore&>(*world.services().cloudStore); }

  engine::World world;
};

int Save(const std::string& dir, const std::string& journalPath) {
  int journal = open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (journal < 0) return 2;
  Run run(dir);
  if (!run.Begin()) return 1;
  GameDataManager* data = ReachGameData(nullptr, nullptr);
  Note(journal, "start " + std::to_string(data->hint));
  for (int n = data->hint + 1;; ++n) {
    data->hint = n;
    Note(journal, "begin " + std::to_string(n));
    ReachDatabase(nullptr, nullptr)->DataSave();
    Note(journal, "done " + std::to_string(n));
    if (run.Until([&] { return run.store().pendingWrites() == 0; }, 5)) Note(journal, "acked " + std::to_string(n));
  }
}

int Check(const std::string& dir, const std::string& journal, const std::string& statePath) {
  std::map<std::string, int> last;  // the last number of each kind of line
  std::string what;
  int n = 0;
  std::ifstream state(statePath);
  int before = 3;  // a new player's hints
  if (state >> what >> n) before = n;
  std::ifstream in(journal);
  while (in >> what >> n) last[what] = n;
  Run run(dir);
  if (!run.Begin()) return 1;
  if (!run.Until([&] { return run.store().pendingWrites() == 0; }, 20)) return std::printf("the outbox was not sent\n"), 1;
  // Read again: the record as the server holds it now, the outbox all in.
  ReachDatabase(nullptr, nullptr)->DataLoad();
  run.Until([] { return false; }, 0.3);
  int hint = ReachGameData(nullptr, nullptr)->hint;
  int returned = std::max(before, last["done"]), acked = std::max(before, last["acked"]);
  int begun = std::max(before, last["begin"]);
  std::vector<std::string> problems;
  if (hint < returned || hint < acked)
    problems.push_back("the record holds " + std::to_string(hint) + " hints; the last save that returned gave " +
                       std::to_string(returned) + ", the last acknowledged " + std::to_string(acked));
  if (hint > begun)
    problems.push_back("the record holds " + std::to_string(hint) + " hints, more than the last save begun (" +
                       std::to_string(begun) + "): a save was counted twice");
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos)
      problems.push_back(e.path().filename().string() + ": a file was damaged");
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::ofstream(statePath) << "store " << hint << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return kill_helper::Main(argc, argv, "net-save-loop", Save, Check, kill_helper::ClearAndPrintTemps);
}
