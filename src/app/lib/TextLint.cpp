/*
 * Gathers the text keys that scenes show and checks the text files of an assets folder against
 * them. CollectTextKeys appends the uses found in one scene's data. LintTexts needs the complete
 * list, because it reports both keys without words and words without a use. It follows one of two
 * paths, depending on whether text/languages.json exists. Findings are appended to the caller's
 * LintReport, so one bad file does not hide the findings of the next.
 */
#include "app/lib/TextLint.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "account/Login.h"
#include "hints_ads/GoogleAdBanner.h"
#include "platform/engine/Reflect.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonCheck.h"
#include "platform/host/Door.h"
#include "text/Languages.h"
#include "text/TextTableCheck.h"

namespace app {
namespace fs = std::filesystem;
using Tarvessa_Mirelow::Languages;

namespace {
// A file that cannot be read comes back as empty text, so the checks after it see no content
// instead of a read error.
std::string Read(const fs::path& p) { return engine::ReadFile(p.string()).value_or(""); }

bool Placeholder(const std::string& text) { return text.rfind("TODO", 0) == 0; }

// "{stages}" is the one name a text may hold in braces.
std::string UnknownName(const std::string& text) {
  // Returns the first offending name with its braces, or "" when there is none. "{stages} and
  // {name}" passes over the first name and returns "{name}".
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    size_t close = text.find('}', open);
    // A brace that never closes gives the rest of the text, so "Level {stages" returns "{stages"
    // and is reported too.
    if (close == std::string::npos) return text.substr(open);
    std::string name = text.substr(open, close - open + 1);
    if (name != "{stages}") return name;
  }
  return "";
}

// Warnings for the TODO texts of a stage table new_stage.py wrote.
void TablePlaceholders(const std::string& label, const std::string& text, std::vector<std::string>& warnings) {
  nlohmann::json doc;
  std::string why;
  // The order of the tests matters: indexing by name throws on an array or a number, so is_object
  // comes first. On an object without "data" the index adds a null, which is no array, and the
  // function returns quietly. LintTexts hands the same text to CheckTextTable before this.
  if (!engine::ParseJson(text, &doc, &why) || !doc.is_object() || !doc["data"].is_array()) return;
  const nlohmann::json& data = doc["data"];
  for (size_t i = 0; i < data.size(); ++i) {
    if (!data[i].is_object()) continue;
    for (auto it = data[i].begin(); it != data[i].end(); ++it)
      if (it->is_string() && Placeholder(it->get<std::string>()))
        warnings.push_back(engine::ProblemLine(label, "/data/" + std::to_string(i) + engine::PointerStep(it.key()),
                                               "a placeholder still to write"));
  }
}
}  // namespace

// Uses are appended in scene order with repeats kept; LintTexts later keeps the first place for
// each key.
void CollectTextKeys(const engine::SceneData& data, std::vector<TextKeyUse>& out) {
  for (const engine::ObjectData& o : data.objects)
    for (const engine::ComponentData& c : o.components) {
      // A component can have no type, and the name tests below would dereference it.
      if (!c.type) continue;
      // The sign-in writes its status line from texts of its own, the banner gives the
      // ad network the ads' own words.
      if (c.type->name == "Login")
        for (const char* key : {Tarvessa_Mirelow::Login::kSigningIn, Tarvessa_Mirelow::Login::kSignedIn,
                                Tarvessa_Mirelow::Login::kFailed})
          out.push_back({key, data.label + " " + c.pointer, true});
      // These uses are marked byCode, as the sign-in's are, so a folder without a languages table
      // is not blamed for them.
      if (c.type->name == "GoogleAdBanner")
        for (const char* key : {Tarvessa_Mirelow::GoogleAdBanner::kClose, Tarvessa_Mirelow::GoogleAdBanner::kThanks})
          out.push_back({key, data.label + " " + c.pointer, true});
      if (c.type->name != "text" || !c.node->contains("key")) continue;
      const nlohmann::json& key = (*c.node)["key"];
      // A missing, empty or non-string key adds no use. is_string has to come first, because
      // get_ref throws on another type.
      if (key.is_string() && !key.get_ref<const std::string&>().empty())
        out.push_back({key.get<std::string>(), data.label + " " + c.pointer});
    }
}

void LintTexts(const std::string& root, int lastStage, const std::vector<TextKeyUse>& keys, LintReport& report) {
  fs::path text = fs::path(root) / "text", tablePath = text / "languages.json";
  std::error_code ec;
  // The error_code overload keeps an unreadable folder from throwing; the table then counts as
  // absent.
  if (!fs::exists(tablePath, ec)) {
    for (const fs::path& p : JsonFiles(text, report.problems)) {
      ++report.files;
      std::string t = Read(p);
      Tarvessa_Mirelow::CheckTextTable(p.string(), t, lastStage, report.problems);
      engine::DuplicateKeys(t, p.string(), report.warnings);
    }
    // Only a use by a `text` component needs the table here. The first one found stands for all,
    // so the folder gets one problem and not one per key.
    auto keyed = std::find_if(keys.begin(), keys.end(), [](const TextKeyUse& use) { return !use.byCode; });
    if (keyed != keys.end())
      report.problems.push_back(tablePath.string() + ": missing: " + keyed->where + " shows the key \"" + keyed->key +
                                "\", and only a languages table gives it words");
    return;
  }
  // The languages table counts as a file read even when its parse fails below.
  ++report.files;
  Languages table;
  // Without a parsed table there is no telling which files belong, so the remaining checks are
  // skipped.
  if (!Languages::Parse(tablePath.string(), Read(tablePath), &table, &report.problems)) return;
  // Collects the paths that may exist under text/. A path is added for each language whether or
  // not its file is there, and the stray-file check further down looks paths up in this set.
  std::set<fs::path> known = {tablePath};
  std::map<std::string, std::map<std::string, std::string>> strings;  // by language code
  for (const auto& language : table.languages) {
    fs::path tableFile = text / (language.table + ".json"), stringsFile = text / "strings" / (language.code + ".json");
    known.insert(tableFile);
    known.insert(stringsFile);
    // A missing file is reported here, and the two is_regular_file tests below then skip reading
    // it. The other file of the language is still checked.
    for (const fs::path& p : {tableFile, stringsFile})
      if (!fs::is_regular_file(p, ec))
        report.problems.push_back(p.string() + ": missing: " + language.name + " (" + language.code + ") has " +
                                  (p == tableFile ? "its stage table" : "its strings") + " here");
    if (fs::is_regular_file(tableFile, ec)) {
      ++report.files;
      std::string t = Read(tableFile);
      Tarvessa_Mirelow::CheckTextTable(tableFile.string(), t, lastStage, report.problems);
      engine::DuplicateKeys(t, tableFile.string(), report.warnings);
      TablePlaceholders(tableFile.string(), t, report.warnings);
    }
    // A strings file still to write counts as empty: every key it lacks is listed.
    std::map<std::string, std::string>& own = strings[language.code];
    // `own` already has its entry in `strings` at this point, so a language without a file takes
    // part in the key check with no words.
    if (fs::is_regular_file(stringsFile, ec)) {
      ++report.files;
      std::string t = Read(stringsFile);
      Languages::ParseStrings(stringsFile.string(), t, &own, &report.problems);
      engine::DuplicateKeys(t, stringsFile.string(), report.warnings);
      for (const auto& [key, words] : own) {
        if (Placeholder(words))
          report.warnings.push_back(engine::ProblemLine(stringsFile.string(), engine::PointerStep(key),
                                                        "a placeholder still to write"));
        if (std::string name = UnknownName(words); !name.empty())
          report.problems.push_back(engine::ProblemLine(stringsFile.string(), engine::PointerStep(key),
                                                        "\"" + name + "\": the one name a text may hold is {stages}"));
      }
    }
  }
  // Runs after the loop over the languages, when `known` is complete. A strings file left behind
  // by a language no longer in the table is caught here.
  for (const fs::path& dir : {text, text / "strings"})
    for (const fs::path& p : JsonFiles(dir, report.problems))
      if (!known.count(p))
        report.problems.push_back(p.string() + ": not a file of a language in " + tablePath.string());
  // Every key shown, in every language: one line per language and key, where it is used first.
  std::map<std::string, std::string> used;
  // emplace keeps the first entry for a key, so the order of these two loops decides the place
  // named. A key shown both by a scene and by the window is reported with the scene's place.
  for (const auto& use : keys) used.emplace(use.key, use.where);
  for (std::string_view key : host::texts::kAll) used.emplace(key, "the window (src/platform/host/Door.h)");
  for (const auto& language : table.languages) {
    auto own = strings.find(language.code);
    if (own == strings.end()) continue;
    std::string file = (text / "strings" / (language.code + ".json")).string();
    for (const auto& [key, where] : used)
      if (!own->second.count(key))
        report.problems.push_back(file + ": no \"" + key + "\" (" + language.name + "; shown by " + where + ")");
    // The reverse check: words that no use asks for. It is only a warning, so it does not make the
    // lint fail.
    for (const auto& [key, words] : own->second)
      if (!used.count(key)) report.warnings.push_back(file + ": \"" + key + "\" is shown by no scene");
  }
}

}  // namespace app
