// Preference files: whatever is on disk, loading never loses it (a file it cannot
// use is moved aside whole, with an error line), a file it loads without a word
// saves every value back, and a saved file loads again unchanged.
#include <nlohmann/json.hpp>

#include <filesystem>

#include "FuzzSupport.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/PrefsStore.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// The moved-aside copies of the prefs file.
std::vector<fs::path> Aside(const std::string& folder) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

// The three sections of a prefs file's text, floats as the store holds them
// (narrowed to float); null when it does not parse.
json Sections(std::string_view text) {
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return nullptr;
  json out = json::object();
  for (const char* name : {"ints", "floats", "strings"}) out[name] = doc.value(name, json::object());
  for (auto& [key, value] : out["floats"].items()) {
    double number = value.is_number() ? value.get<double>() : 0;
    if (value.is_number() && engine::FitsFloat(number)) value = double(static_cast<float>(number));
  }
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  const std::string folder = fuzz::Scratch() + "/prefs";
  const std::string file = folder + "/prefs.json";
  fuzz::Remove("prefs");
  fuzz::Put("prefs/prefs.json", text);
  fuzz::TakeLog();

  bool saved = engine::PrefsStore(file).Save();
  std::vector<std::string> log = fuzz::TakeLog();
  if (!saved) fuzz::Fail("a prefs store that read or moved its file cannot save", log);
  std::vector<fs::path> aside = Aside(folder);
  if (aside.size() > 1) fuzz::Fail("the file was moved aside twice");
  if (!aside.empty()) {
    if (engine::ReadFile(aside[0].string()) != std::string(text)) fuzz::Fail("the moved-aside file is not the old file");
    if (log.empty()) fuzz::Fail("a file was moved aside without an error line");
  }
  if (log.empty() && fuzz::HasNul(data, size)) fuzz::Fail("a prefs file holding a NUL byte loads without a word");
  std::string first = engine::ReadFile(file).value_or("(unreadable)");
  if (log.empty() && aside.empty() && Sections(first) != Sections(text))
    fuzz::Fail("values were lost on saving a file that loaded without a word", {first});

  engine::PrefsStore again(file);
  again.Save();
  log = fuzz::TakeLog();
  if (!log.empty()) fuzz::Fail("a saved prefs file does not load cleanly", log);
  std::string second = engine::ReadFile(file).value_or("(unreadable)");
  if (second != first) fuzz::Fail("saving a loaded prefs file changes it", {first, second});
  again.SetInt("fuzz.probe", int(size));
  if (engine::PrefsStore(file).GetInt("fuzz.probe") != int(size)) fuzz::Fail("a value set after loading was not kept");
  return 0;
}
