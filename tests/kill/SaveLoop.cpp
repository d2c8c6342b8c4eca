// The helper of kill_saves.sh: saves preferences and a store record over and over
// until it is killed, then checks what a kill left behind.
//
//   save-loop save  DIR JOURNAL   generation after generation: the preference
//                                 "state" and DIR/record.json, each save noted in
//                                 JOURNAL before it starts and after it ends
//   save-loop check DIR JOURNAL STATE
//                                 after a kill: each file parses and holds a whole
//                                 generation, the last one finished (by this run,
//                                 or as STATE kept it from the last check) or the
//                                 one under way; STATE then gets what they hold
//   save-loop start DIR           the game's start-up with DIR as its data folder,
//                                 then prints the temporary files still in it
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KillHelper.h"

#include "app/lib/Runner.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/Log.h"
#include "platform/store/PrefsStore.h"

namespace {

struct SaveRecord {
  int generation = 0;
  std::string payload;
  static void Fields(engine::RecordFields<SaveRecord>& f) {
    f.Field("generation", &SaveRecord::generation);
    f.Field("payload", &SaveRecord::payload);
  }
};

// What generation `n` writes: big enough that a kill often lands inside a write.
std::string Payload(int n) {
  std::string unit = "generation " + std::to_string(n) + "; ";
  std::string out;
  while (out.size() < 48 * 1024) out += unit;
  return out;
}

std::string PrefsState(int n) { return std::to_string(n) + ":" + Payload(n); }

using kill_helper::Note;

// The generation in the preference "state", or 0 when it has none.
int PrefsGeneration(const engine::PrefsStore& prefs) {
  std::string state = prefs.GetString("state");
  return state.empty() ? 0 : std::atoi(state.c_str());
}

int Save(const std::string& dir, const std::string& journalPath) {
  int journal = open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (journal < 0) return 2;
  engine::PrefsStore prefs(dir + "/prefs.json");
  SaveRecord record;
  if (auto text = engine::ReadFile(dir + "/record.json")) engine::FromJsonText(*text, record, nullptr);
  int n = std::max(PrefsGeneration(prefs), record.generation);
  for (;;) {
    ++n;
    Note(journal, "prefs begin " + std::to_string(n));
    prefs.SetString("state", PrefsState(n));
    Note(journal, "prefs done " + std::to_string(n));
    record = {n, Payload(n)};
    Note(journal, "store begin " + std::to_string(n));
    std::string error;
    if (!engine::WriteFileAtomic(dir + "/record.json", engine::ToJsonText(record), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 3;
    }
    Note(journal, "store done " + std::to_string(n));
  }
}

// The generations a run finished and began, per file ("prefs", "store").
struct Progress {
  int done = 0, begun = 0;
};

// "FILE N" lines: the generation each file held at the last check.
std::map<std::string, int> ReadState(const std::string& path) {
  std::map<std::string, int> out;
  std::ifstream in(path);
  std::string file;
  int n = 0;
  while (in >> file >> n) out[file] = n;
  return out;
}

// The run's journal; a file the run finished nothing of keeps its checked generation.
std::map<std::string, Progress> ReadJournal(const std::string& path, const std::map<std::string, int>& state) {
  std::map<std::string, Progress> out;
  for (const auto& [file, n] : state) out[file].done = n;
  std::ifstream in(path);
  std::string file, what;
  int n = 0;
  while (in >> file >> what >> n) (what == "done" ? out[file].done : out[file].begun) = n;
  return out;
}

// Why generation `found` may not be in a file with this progress, or "".
std::string Judge(const std::string& file, int found, Progress p) {
  bool finished = found == p.done;
  bool underWay = found == p.begun && p.begun > p.done;
  if (finished || underWay) return "";
  return file + " holds generation " + std::to_string(found) + "; the last save finished generation " +
         std::to_string(p.done) + " and the last begun was " + std::to_string(p.begun);
}

std::vector<std::string> CheckPrefs(const std::string& dir, Progress p, int* held) {
  std::string path = dir + "/prefs.json";
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) return p.done == 0 ? std::vector<std::string>{} : std::vector<std::string>{"prefs.json is missing"};
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) return {"prefs.json does not parse"};
  std::vector<std::string> lines;
  engine::Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
  engine::PrefsStore prefs(path);
  engine::Log::SetSink({});
  if (!lines.empty()) return lines;
  int n = *held = PrefsGeneration(prefs);
  if (prefs.GetString("state") != PrefsState(n)) return {"prefs.json holds a part of a generation"};
  std::string why = Judge("prefs.json", n, p);
  return why.empty() ? std::vector<std::string>{} : std::vector<std::string>{why};
}

std::vector<std::string> CheckRecord(const std::string& dir, Progress p, int* held) {
  std::optional<std::string> text = engine::ReadFile(dir + "/record.json");
  if (!text) return p.done == 0 ? std::vector<std::string>{} : std::vector<std::string>{"record.json is missing"};
  SaveRecord record;
  std::string error;
  if (!engine::FromJsonText(*text, record, &error)) return {"record.json: " + error};
  *held = record.generation;
  if (record.payload != Payload(record.generation)) return {"record.json holds a part of a generation"};
  std::string why = Judge("record.json", record.generation, p);
  return why.empty() ? std::vector<std::string>{} : std::vector<std::string>{why};
}

int Check(const std::string& dir, const std::string& journal, const std::string& statePath) {
  auto progress = ReadJournal(journal, ReadState(statePath));
  int prefsHeld = 0, storeHeld = 0;
  std::vector<std::string> problems = CheckPrefs(dir, progress["prefs"], &prefsHeld);
  for (std::string& p : CheckRecord(dir, progress["store"], &storeHeld)) problems.push_back(std::move(p));
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::ofstream(statePath) << "prefs " << prefsHeld << "\nstore " << storeHeld << "\n";
  return 0;
}

int Start(const std::string& dir) {
  engine::World world;
  world.MakeCurrent();
  app::RunOptions options;
  options.data = dir;
  app::InstallServices(world, options);
  world.services().prefs();
  kill_helper::PrintTemps(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return kill_helper::Main(argc, argv, "save-loop", Save, Check, Start);
}
