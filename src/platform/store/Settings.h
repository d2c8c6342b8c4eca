#pragma once
// The game's settings: values that belong to whoever runs the game (service addresses,
// ad ids, game ids) rather than to the code. The packaged `<assets root>/settings.json`
// holds the defaults; `<data dir>/settings.json`, if present, overrides it member by
// member (objects merge, any other value replaces; null removes a member).
// Values are read by dotted key: "ads.house.failLoads" is member failLoads of member
// house of member ads; a numeric part indexes an array ("ads.ids.0").
// The game's own settings are Services::Get().settings().
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace engine {

// The player's data folder: $XDG_DATA_HOME/tarvessa-mirelow when XDG_DATA_HOME is an
// absolute path, otherwise $HOME/.local/share/tarvessa-mirelow (or a folder named
// tarvessa-mirelow in the working folder when HOME is unset too).
std::string DefaultDataDir();

class Settings {
 public:
  // No values: every read gives its fallback.
  Settings() = default;
  // Loads both files. A missing file adds nothing. A file that does not parse, or whose
  // top level is not an object, is reported with one error line naming it and ignored.
  Settings(const std::string& assetsRoot, const std::string& dataDir);

  // The string at `dottedKey`, or `fallback` when it is missing or not a string.
  // A value of another type is reported with one error line per key.
  std::string GetString(std::string_view dottedKey, std::string fallback = "") const;
  // The number at `dottedKey`, or `fallback` when it is missing or not a number (reported).
  double GetNumber(std::string_view dottedKey, double fallback = 0) const;
  // The boolean at `dottedKey`, or `fallback` when it is missing or not a boolean (reported).
  bool GetBool(std::string_view dottedKey, bool fallback = false) const;

  // The merged values.
  const nlohmann::json& Values() const { return values_; }

 private:
  const nlohmann::json* Find(std::string_view dottedKey) const;
  // The value at `dottedKey` when `isWanted` holds for it; null otherwise, with one
  // error line per key when it is there but of another type.
  template <class Wanted>
  const nlohmann::json* Typed(std::string_view dottedKey, const char* wanted, Wanted isWanted) const;

  nlohmann::json values_ = nlohmann::json::object();
  mutable std::set<std::string, std::less<>> reported_;  // keys whose wrong type was reported
};

}  // namespace engine
