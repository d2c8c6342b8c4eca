// The helper of kill_saves.sh for the game's own saves: a headless world with the
// local CloudStore and the preference store saves the player record (through the
// record component) and a setting (through the volume slider) over and over until
// it is killed; then checks what a kill left behind.
//
//   game-save-loop save  DIR JOURNAL         generation after generation: hint = n
//                                            in the record, the preference "Sound"
//                                            = n / 1e6; each noted before and after
//   game-save-loop check DIR JOURNAL STATE   each file parses and holds the last
//                                            finished generation or the one under way
//   game-save-loop start DIR                 start-up clean-up, then the temporary
//                                            files still in the folder
// Built as game-save-behind-loop, the stores save behind, on a writer thread as the
// window's do: a generation is done once the writer has landed it and its
// completions have come through the main-thread queue.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KillHelper.h"

#include "account/Database.h"
#include "account/Login.h"
#include "account/ScrollbarMove.h"
#include "app/lib/RegisterAll.h"
#include "core/Reach.h"
#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/SaveWriter.h"

namespace {
using namespace Tarvessa_Mirelow;

using kill_helper::Note;

float SoundFor(int n) { return float(n % 1000000) / 1e6f; }

int Save(const std::string& dir, const std::string& journalPath) {
  int journal = open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (journal < 0) return 2;
  engine::Log::SetInfoMuted(true);
  app::RegisterAll(engine::TypeRegistry::Get());
  engine::World world;
  engine::Services& services = world.services();
  services.OpenPrefs(dir + "/prefs.json");
  services.cloudStore = std::make_unique<engine::LocalCloudStore>(world, dir);
  MainSystem::Instance()->SystemStart();
  std::vector<std::string> problems;
  world.LoadSceneText(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]},
      {"name": "Slider", "components": [{"type": "ScrollbarMove", "sound": "Sound"}]}]})",
                      "Lobby", "Lobby.json", &problems);
  Login::user = engine::CloudUser{"player-1", "Kill Test"};
  Database* db = ReachDatabase(nullptr, nullptr);
  ScrollbarMove* slider = world.Find("Slider")->GetComponent<ScrollbarMove>();
#ifdef TM_SAVE_BEHIND
  engine::SaveWriter writer([&world](std::function<void()> done) { world.Post(std::move(done)); });
  services.prefs().WriteBehind(&writer);
  static_cast<engine::LocalCloudStore*>(services.cloudStore.get())->WriteBehind(&writer);
#endif
  db->DataLoad();
  world.Step(1.0f / 60);  // the record is in (or made, for a new player)
  int n = ReachGameData(nullptr, nullptr)->hint;
  for (;;) {
    ++n;
    ReachGameData(nullptr, nullptr)->hint = n;
#ifdef TM_SAVE_BEHIND
    // Both saves queued at once; done when landed and answered on a frame.
    Note(journal, "store begin " + std::to_string(n));
    db->DataSave();
    Note(journal, "prefs begin " + std::to_string(n));
    slider->VolumeSetting(SoundFor(n));
    while (writer.pending() > 0) world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    Note(journal, "store done " + std::to_string(n));
    Note(journal, "prefs done " + std::to_string(n));
#else
    Note(journal, "store begin " + std::to_string(n));
    db->DataSave();
    Note(journal, "store done " + std::to_string(n));
    Note(journal, "prefs begin " + std::to_string(n));
    slider->VolumeSetting(SoundFor(n));
    Note(journal, "prefs done " + std::to_string(n));
    world.Step(1.0f / 60);
#endif
  }
}

struct Progress {
  int done = 0, begun = 0;
};

std::map<std::string, Progress> ReadJournal(const std::string& journal, const std::string& state) {
  std::map<std::string, Progress> out;
  std::string file, what;
  int n = 0;
  std::ifstream s(state);
  while (s >> file >> n) out[file].done = n;
  std::ifstream in(journal);
  while (in >> file >> what >> n) (what == "done" ? out[file].done : out[file].begun) = n;
  return out;
}

// The generation a file holds is the last one finished, or the one under way.
std::string Judge(const std::string& file, int found, Progress p) {
  if (found == p.done || (found == p.begun && p.begun > p.done)) return "";
  return file + " holds generation " + std::to_string(found) + "; the last save finished " + std::to_string(p.done) +
         " and the last begun was " + std::to_string(p.begun);
}

int Check(const std::string& dir, const std::string& journal, const std::string& statePath) {
  auto progress = ReadJournal(journal, statePath);
  std::vector<std::string> problems;
  int store = 0, prefs = 0;
  auto storeText = engine::ReadFile(dir + "/cloud-store.json");
  if (storeText) {
    auto tree = nlohmann::json::parse(*storeText, nullptr, false);
    if (tree.is_discarded()) problems.push_back("cloud-store.json does not parse");
    else if (!tree.contains("users") || !tree["users"].contains("player-1")) problems.push_back("cloud-store.json holds no record");
    else {
      const auto& record = tree["users"]["player-1"];
      if (record.value("userId", "") != "player-1" || !record["hint"].is_number_integer())
        problems.push_back("cloud-store.json holds a broken record: " + record.dump());
      else store = record["hint"].get<int>();
      // A new player's record holds 3 hints before the first generation.
      if (store != 3 || progress["store"].done != 0) {
        std::string why = Judge("cloud-store.json", store, progress["store"]);
        if (!why.empty()) problems.push_back(why);
      }
    }
  }
  auto prefsText = engine::ReadFile(dir + "/prefs.json");
  if (prefsText) {
    auto doc = nlohmann::json::parse(*prefsText, nullptr, false);
    if (doc.is_discarded() || !doc.contains("floats")) problems.push_back("prefs.json does not parse");
    else if (doc["floats"].contains("Sound")) {
      float sound = doc["floats"]["Sound"].get<float>();
      Progress p = progress["prefs"];
      bool ok = sound == SoundFor(p.done) || (p.begun > p.done && sound == SoundFor(p.begun)) || (p.done == 0 && sound == 1.0f);
      if (!ok) problems.push_back("prefs.json holds Sound " + std::to_string(sound) + ", no whole generation");
      prefs = p.begun > p.done && sound == SoundFor(p.begun) ? p.begun : p.done;
    }
  }
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::ofstream(statePath) << "store " << store << "\nprefs " << prefs << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return kill_helper::Main(argc, argv, "game-save-loop", Save, Check, kill_helper::ClearAndPrintTemps);
}
