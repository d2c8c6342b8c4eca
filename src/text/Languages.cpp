/*
 * Reads the languages table and the per-language strings files, and answers lookups of languages
 * and texts. Of loads a root's table through Parse and notes the root. Text finds the language by
 * id, has Strings load its file on first use, and turns to the fallback language when the key is
 * missing; Say wraps this for callers that just want words. Parsing collects problems in a list
 * and hands over a result only when it added none. Const lookups fill mutable caches without a
 * lock, so one table must not be queried from several threads at once.
 */
#include "text/Languages.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/World.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonCheck.h"
#include "platform/store/Log.h"
#include "platform/store/ReadOnce.h"
#include "platform/store/Resources.h"

namespace Tarvessa_Mirelow {
namespace {
using nlohmann::json;

// ReadEntry handles the last of these, table, in its final else, so a key added here also needs a
// branch there.
constexpr std::string_view kKeys[] = {"code", "id", "name", "font", "table"};

// The code becomes part of a file name in StringsPath, so dots, slashes and capitals are kept out:
// "zh-hant" passes, while "EN", "-en" and "en_us" do not.
bool CodeLike(const std::string& s) {
  if (s.empty() || s.size() > 16) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  return s.front() != '-';
}

// Goes on after a problem in one key so that a single run can report several. The entry may then
// be left half filled, which is harmless because Parse drops the whole table.
void ReadEntry(const json& e, LanguageEntry* out, engine::JsonProblems& check) {
  if (!e.is_object()) return check.Problem("expected a language {code, id, name, font, table}");
  engine::UnknownKeys(e, {std::begin(kKeys), std::end(kKeys)}, "a language has code, id, name, font, table", check);
  for (std::string_view key : kKeys) {
    auto v = e.find(key);
    if (v == e.end()) {
      check.Problem("missing \"" + std::string(key) + "\"");
      continue;
    }
    engine::JsonProblems::Sub at(check, key);
    if (key == "id") {
      // The range is tested in 64 bits before narrowing: 2147483648 is above INT32_MAX and is
      // refused instead of wrapping to a negative id.
      if (!v->is_number_integer() || v->get<int64_t>() < 0 || v->get<int64_t>() > INT32_MAX)
        check.Problem("expected a whole number from 0 (what the preference \"Language\" stores)");
      else
        out->id = int32_t(v->get<int64_t>());
      continue;
    }
    if (!v->is_string()) {
      check.Problem("expected a text");
      continue;
    }
    const std::string& s = v->get_ref<const std::string&>();
    if (key == "code") {
      if (!CodeLike(s)) check.Problem("expected a language code of lower-case letters, e.g. \"ja\"");
      out->code = s;
    } else if (key == "name") {
      if (s.empty()) check.Problem("empty text");
      out->name = s;
    } else if (key == "font") {
      if (!s.empty())
        if (const char* why = engine::RefuseRelativePath(s)) check.Problem(std::string("refused: ") + why);
      out->font = s;
    } else {
      if (const char* why = engine::RefuseFileName(s)) check.Problem(std::string("refused: ") + why);
      out->table = s;
    }
  }
}

}  // namespace

bool Languages::Parse(std::string_view label, std::string_view text, Languages* out,
                      std::vector<std::string>* problems) {
  json doc;
  if (!engine::ParseJsonFile(label, text, &doc, problems)) return false;
  engine::JsonProblems check{std::string(label), *problems, {}};
  if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_array())
    return check.Problem("expected an object with a \"languages\" list"), false;
  // The caller's list may already hold lines, so failure is judged by its growth from this point,
  // not by its being non-empty.
  size_t before = problems->size();
  engine::UnknownKeys(doc, {"languages", "fallback"}, "a languages table has fallback, languages", check);
  Languages table;
  const json& list = doc["languages"];
  {
    engine::JsonProblems::Sub at(check, "languages");
    if (list.empty()) check.Problem("no languages");
    std::set<std::string> codes;
    std::set<int32_t> ids;
    table.languages.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      engine::JsonProblems::Sub entry(check, i);
      size_t mark = problems->size();
      ReadEntry(list[i], &table.languages[i], check);
      // An entry with problems stays out of the duplicate checks: its code may still be empty and
      // its id the default 0, which would clash with a good entry that has id 0.
      if (problems->size() != mark) continue;
      if (!codes.insert(table.languages[i].code).second) {
        engine::JsonProblems::Sub code(check, "code");
        check.Problem("\"" + table.languages[i].code + "\" is another language's code too");
      }
      if (!ids.insert(table.languages[i].id).second) {
        engine::JsonProblems::Sub id(check, "id");
        check.Problem(std::to_string(table.languages[i].id) + " is another language's id too");
      }
    }
  }
  auto fallback = doc.find("fallback");
  engine::JsonProblems::Sub at(check, "fallback");
  if (fallback == doc.end() || !fallback->is_string()) check.Problem("expected the code of a language");
  else table.fallback = fallback->get<std::string>();
  // Looked up only when nothing else is wrong, since a bad entry or a missing fallback could
  // otherwise cause a second, misleading line.
  if (problems->size() == before && !table.Fallback())
    check.Problem("\"" + table.fallback + "\" is not the code of a language of the list");
  if (problems->size() != before) return false;
  *out = std::move(table);
  return true;
}

bool Languages::ParseStrings(std::string_view label, std::string_view text, std::map<std::string, std::string>* out,
                             std::vector<std::string>* problems) {
  json doc;
  if (!engine::ParseJsonFile(label, text, &doc, problems)) return false;
  engine::JsonProblems check{std::string(label), *problems, {}};
  if (!doc.is_object()) return check.Problem("expected an object of key to text"), false;
  size_t before = problems->size();
  std::map<std::string, std::string> strings;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    engine::JsonProblems::Sub at(check, it.key());
    if (!it->is_string()) check.Problem("expected a text");
    else if (it->get_ref<const std::string&>().empty()) check.Problem("empty text");
    else strings[it.key()] = it->get<std::string>();
  }
  if (problems->size() != before) return false;
  *out = std::move(strings);
  return true;
}

const Languages& Languages::Of(const std::string& root) {
  static std::map<std::string, Languages, std::less<>> kept;
  Languages& table = engine::ReadOnce(kept, root, root + "/text/languages.json", &Languages::Parse);
  // Parse builds a new table whose root_ is empty, so the root has to be set after reading.
  table.root_ = root;  // where its strings files are
  return table;
}

const Languages& Languages::Current() {
  engine::World* world = engine::World::Current();
  return Of(world ? world->services().assetsRoot() : std::string("assets"));
}

const LanguageEntry* Languages::Find(int32_t id) const {
  for (const auto& l : languages)
    if (l.id == id) return &l;
  return nullptr;
}

const LanguageEntry* Languages::FindCode(std::string_view code) const {
  for (const auto& l : languages)
    if (l.code == code) return &l;
  return nullptr;
}

const LanguageEntry* Languages::After(int32_t id) const {
  if (languages.empty()) return nullptr;
  // Steps by position, not by id: in a list of two, the entry at 1 gives (1 + 1) % 2 = 0, the
  // first.
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i].id == id) return &languages[(i + 1) % languages.size()];
  return &languages.front();
}

std::string Languages::StringsPath(const LanguageEntry& language) const {
  return root_ + "/text/strings/" + language.code + ".json";
}

const std::map<std::string, std::string, std::less<>>& Languages::Strings(const LanguageEntry& language) const {
  auto found = strings_.find(language.code);
  if (found != strings_.end()) return found->second;
  // The empty map is entered before the file is read, so a missing or bad file leaves it empty and
  // later calls neither read nor log again. A std::map keeps its elements in place, so references
  // returned earlier stay valid when other languages are added.
  auto& strings = strings_[language.code];
  std::string path = StringsPath(language);
  std::optional<std::string> text = engine::ReadFile(path);
  std::vector<std::string> problems;
  // ParseStrings fills a map with the default comparator, while the kept one has a transparent
  // comparator for string_view lookups, so the pairs are copied over instead of the map being
  // assigned.
  std::map<std::string, std::string> read;
  if (!text) problems.push_back(path + ": cannot be read: the texts of " + language.name + " are missing");
  else if (ParseStrings(path, *text, &read, &problems)) strings.insert(read.begin(), read.end());
  for (const auto& p : problems) engine::Log::Error(p);
  return strings;
}

const std::string* Languages::Text(int32_t id, std::string_view key) const {
  const LanguageEntry* language = Find(id);
  if (language) {
    const auto& own = Strings(*language);
    if (auto it = own.find(key); it != own.end()) return &it->second;
  }
  // When the language is itself the fallback, this repeats the miss and the result is null.
  const LanguageEntry* fallback = Fallback();
  const std::string* found = nullptr;
  if (fallback) {
    const auto& other = Strings(*fallback);
    if (auto it = other.find(key); it != other.end()) found = &it->second;
  }
  // One mark per key and language, such as "main.Close@ko", or "main.Close@7" for an unknown id 7,
  // so repeated lookups log once.
  std::string what = std::string(key) + "@" + (language ? language->code : std::to_string(id));
  if (!missingLogged_[what]) {
    missingLogged_[what] = true;
    engine::Log::Error("no text \"" + std::string(key) + "\" in " +
                       (language ? StringsPath(*language) : "language " + std::to_string(id)) +
                       (found ? "; the " + fallback->name + " one is shown" : ""));
  }
  return found;
}

// The caller's otherwise is also returned when a table exists but neither the language nor the
// fallback has the key.
std::string Say(int32_t id, std::string_view key, std::string otherwise) {
  const Languages& languages = Languages::Current();
  if (languages.languages.empty()) return otherwise;
  const std::string* text = languages.Text(id, key);
  return text ? *text : otherwise;
}

}  // namespace Tarvessa_Mirelow
