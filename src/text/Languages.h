#pragma once
// The languages of the game: ASSETS/text/languages.json, in the order the language
// control goes through them, with the language unknown values fall back to:
//   {"fallback": "en", "languages": [
//     {"code": "ko", "id": 0, "name": "KOREAN", "font": "", "table": "Korean"},
//     {"code": "en", "id": 1, "name": "English", "font": "", "table": "English"}]}
// `id` is what the game state's `language` and the preference "Language" hold (so
// Korean stays 0 and English 1), `name` what the language control shows, `font` the
// font its texts are drawn in ("": the game's text font), `table` its stage text
// table (ASSETS/text/TABLE.json). Its other texts are ASSETS/text/strings/CODE.json,
// one object of key to text:
//   {"main.Close": "Close", "stage1.Ding": "Ding-dong… nobody's home.", ...}
// Adding a language is a table, a strings file and a line here.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvessa_Mirelow {

struct LanguageEntry {
  std::string code;  // "ko", "en": --language, the strings file, the system's locales
  int32_t id = 0;
  std::string name;
  std::string font;
  std::string table;
};

class Languages {
 public:
  // Parses a languages table; false, with one line per problem ("LABEL: /pointer: message"),
  // when it is not one (`out` is then unchanged).
  static bool Parse(std::string_view label, std::string_view text, Languages* out, std::vector<std::string>* problems);
  // Parses a strings file: one object of key to a text that is not empty.
  static bool ParseStrings(std::string_view label, std::string_view text, std::map<std::string, std::string>* out,
                           std::vector<std::string>* problems);

  // The table of the assets folder `root`, read on first use. A folder without one
  // (test fixtures) has no languages; a table that cannot be read logs its problems
  // once and has none.
  static const Languages& Of(const std::string& root);
  // The table of the running world's assets folder.
  static const Languages& Current();

  const LanguageEntry* Find(int32_t id) const;
  const LanguageEntry* FindCode(std::string_view code) const;
  // The language values the table does not know become.
  const LanguageEntry* Fallback() const { return FindCode(fallback); }
  // The one after `id` in the list, after the last the first; the first for an id
  // not in the list. Null when there are no languages.
  const LanguageEntry* After(int32_t id) const;

  // The text of `key` in language `id`: from its strings file, else (logged once) the
  // fallback language's, else null.
  const std::string* Text(int32_t id, std::string_view key) const;
  // A language's strings file, read once (empty with its problems logged when bad).
  const std::map<std::string, std::string, std::less<>>& Strings(const LanguageEntry& language) const;
  // ASSETS/text/strings/CODE.json
  std::string StringsPath(const LanguageEntry& language) const;

  std::vector<LanguageEntry> languages;
  std::string fallback;

 private:
  std::string root_;
  // Strings by language code, read on first use.
  mutable std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> strings_;
  mutable std::map<std::string, bool, std::less<>> missingLogged_;
};

// The text of `key` in language `id` ({stages} not filled), or `otherwise` where
// the assets have no languages table (test fixtures).
std::string Say(int32_t id, std::string_view key, std::string otherwise);

}  // namespace Tarvessa_Mirelow
