// The reference of kill_evening.sh: plays a run of tarvessa-play's options frame by
// frame and prints, after each frame that changed them, what the data folder holds:
//   F store TEXT      cloud-store.json after frame F (whole text, one line)
//   F language N      the preference "Language" in prefs.json after frame F
// A killed run of the same options must have left one of these states.
//
//   evening-journal TARVESSA-PLAY-OPTIONS...   (--frames N is how long to go on)
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/Runner.h"
#include "platform/store/Log.h"

namespace {

std::optional<std::string> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stored "Language", or -1 when the file or the key is not there.
int Language(const std::string& prefsFile) {
  auto text = Read(prefsFile);
  if (!text) return -1;
  auto prefs = nlohmann::json::parse(*text, nullptr, false);
  if (prefs.is_discarded() || !prefs.contains("ints") || !prefs["ints"].contains("Language")) return -1;
  return prefs["ints"]["Language"].get<int>();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunOptions options;
  std::string error;
  if (!app::ParseRunOptions(args, &options, &error) || options.data.empty()) {
    std::fprintf(stderr, "evening-journal: %s\nusage: evening-journal --boot --data DIR [tarvessa-play options]\n",
                 error.empty() ? "give --data DIR" : error.c_str());
    return 2;
  }
  options.trace = false;
  // The game's own log lines go to stderr: stdout is the journal.
  engine::Log::SetSink([](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
  std::vector<std::string> lines;
  {
    app::Session session(options);
    if (session.exitCode() != 0) return session.exitCode();
    std::optional<std::string> store;
    int language = -1;
    for (int f = 1; f <= options.frames; ++f) {
      if (!session.Frames(1)) return 1;
      auto nowStore = Read(options.data + "/cloud-store.json");
      int nowLanguage = Language(options.data + "/prefs.json");
      if (nowStore && nowStore != store) lines.push_back(std::to_string(f) + " store " + *nowStore);
      if (nowLanguage != language) lines.push_back(std::to_string(f) + " language " + std::to_string(nowLanguage));
      store = nowStore;
      language = nowLanguage;
    }
  }
  for (const auto& l : lines) std::printf("%s\n", l.c_str());
  return 0;
}
