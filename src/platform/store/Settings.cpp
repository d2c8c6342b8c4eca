/*
 * Merges two JSON files into one tree and answers typed reads by dotted key. The constructor loads
 * the packaged defaults first and then patches the player's file over them. Each getter goes
 * through Typed, which uses Find to walk the tree one key part at a time and checks the type of
 * what it reaches. A null result makes the getter return its fallback.
 */
#include "platform/store/Settings.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "platform/store/AtomicFile.h"
#include "platform/store/JsonCheck.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "tarvessa-mirelow";

// The settings object in `path`; an empty object when the file is missing or unusable.
nlohmann::json LoadObject(const std::string& path) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) return nlohmann::json::object();
  nlohmann::json parsed;
  if (std::string why; !ParseJson(*text, &parsed, &why)) {
    Log::Error("settings file " + path + " does not parse (" + why + "); ignored");
    return nlohmann::json::object();
  }
  if (!parsed.is_object()) {
    Log::Error("settings file " + path + " does not hold an object; ignored");
    return nlohmann::json::object();
  }
  return parsed;
}

// The array index spelled by `part`, or nullopt when it is not a plain number.
std::optional<size_t> Index(std::string_view part) {
  // The whole part must be digits: "12" gives 12, while "", "-1" and "2x" give nullopt, as does a
  // number too large for size_t.
  size_t index = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
  if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return index;
}

// Null means there is no such child: an unknown member, an index past the end, or a node that is a
// plain value and has no children.
const nlohmann::json* Child(const nlohmann::json& node, std::string_view part) {
  if (node.is_object()) {
    auto found = node.find(part);
    return found == node.end() ? nullptr : &*found;
  }
  if (node.is_array()) {
    std::optional<size_t> index = Index(part);
    return index && *index < node.size() ? &node[*index] : nullptr;
  }
  return nullptr;
}

}  // namespace

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over and HOME is tried next.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + kFolderName;
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + kFolderName;
  return kFolderName;
}

Settings::Settings(const std::string& assetsRoot, const std::string& dataDir)
    : values_(LoadObject(assetsRoot + "/settings.json")) {
  values_.merge_patch(LoadObject(dataDir + "/settings.json"));
}

const nlohmann::json* Settings::Find(std::string_view dottedKey) const {
  const nlohmann::json* node = &values_;
  while (node) {
    size_t dot = dottedKey.find('.');
    // With no dot left, substr takes the whole rest, which is the last part. "ads.ids.0" steps
    // through "ads", "ids" and "0"; a failed step makes node null and ends the loop. A member
    // whose own name holds a dot cannot be reached.
    node = Child(*node, dottedKey.substr(0, dot));
    if (dot == std::string_view::npos) return node;
    dottedKey.remove_prefix(dot + 1);
  }
  return nullptr;
}

template <class Wanted>
const nlohmann::json* Settings::Typed(std::string_view dottedKey, const char* wanted, Wanted isWanted) const {
  const nlohmann::json* value = Find(dottedKey);
  // A missing key returns null here without a report; only a value of the wrong type goes on to
  // the error line.
  if (!value || isWanted(*value)) return value;
  // insert reports true only the first time a key is added, which limits the error to one line per
  // key however often it is read.
  if (reported_.insert(std::string(dottedKey)).second)
    Log::Error("settings: " + std::string(dottedKey) + " is " + value->type_name() + ", not " + wanted +
               "; the default is used");
  return nullptr;
}

std::string Settings::GetString(std::string_view dottedKey, std::string fallback) const {
  const nlohmann::json* value = Typed(dottedKey, "a string", [](const nlohmann::json& v) { return v.is_string(); });
  return value ? value->get<std::string>() : fallback;
}

double Settings::GetNumber(std::string_view dottedKey, double fallback) const {
  const nlohmann::json* value = Typed(dottedKey, "a number", [](const nlohmann::json& v) { return v.is_number(); });
  return value ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view dottedKey, bool fallback) const {
  const nlohmann::json* value = Typed(dottedKey, "true or false", [](const nlohmann::json& v) { return v.is_boolean(); });
  return value ? value->get<bool>() : fallback;
}

}  // namespace engine
