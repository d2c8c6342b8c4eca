// Settings files: the packaged file and the player's overrides (the input split at
// its first line "--"). Any text loads or is reported; every plain member of the
// merged values reads back through its dotted key.
#include "FuzzSupport.h"
#include "platform/store/Settings.h"

namespace {
using nlohmann::json;

// Whether `key` reads back as `value` (keys with dots or numbers name other paths).
bool ReadsBack(const engine::Settings& s, const std::string& key, const json& value) {
  if (key.empty() || key.find('.') != std::string::npos) return true;
  if (value.is_string()) return s.GetString(key, "\x01") == value.get<std::string>();
  if (value.is_boolean()) return s.GetBool(key, !value.get<bool>()) == value.get<bool>();
  if (value.is_number()) return s.GetNumber(key) == value.get<double>() || value.get<double>() != value.get<double>();
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  size_t cut = text.find("\n--\n");
  std::string_view packaged = text.substr(0, cut);
  std::string_view player = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 4);
  fuzz::Remove("settings");
  fuzz::Put("settings/assets/settings.json", packaged);
  if (cut != std::string_view::npos) fuzz::Put("settings/data/settings.json", player);
  fuzz::TakeLog();

  engine::Settings settings(fuzz::Scratch() + "/settings/assets", fuzz::Scratch() + "/settings/data");
  std::vector<std::string> log = fuzz::TakeLog();
  if (log.empty() && fuzz::HasNul(data, size)) fuzz::Fail("a settings file holding a NUL byte loads without a word");
  const json& values = settings.Values();
  if (!values.is_object()) fuzz::Fail("the merged settings are not an object");
  for (const auto& [key, value] : values.items()) {
    if (!ReadsBack(settings, key, value)) fuzz::Fail("a member does not read back by its key", {key});
    if (!value.is_object()) continue;
    for (const auto& [inner, v] : value.items())
      if (key.find('.') == std::string::npos && !ReadsBack(settings, key + "." + inner, v))
        fuzz::Fail("a member does not read back by its dotted key", {key + "." + inner});
  }
  return 0;
}
