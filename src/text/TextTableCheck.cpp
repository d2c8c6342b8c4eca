/*
 * Validates a stage text table without showing or keeping it. CheckTextTable parses the text,
 * checks the outer object and the entry count, then has CheckEntry examine the entries in order,
 * with CheckStage comparing the stage number to the position. Problems are appended to the
 * caller's list and checking goes on, except that unparsable text or a missing data list ends it
 * at once. The Sub objects extend the JSON pointer of problems reported while they are in scope,
 * so where they are declared matters.
 */
#include "text/TextTableCheck.h"

#include <nlohmann/json.hpp>

#include "platform/store/JsonCheck.h"

namespace Tarvessa_Mirelow {
namespace {
using nlohmann::json;

// Compared letter for letter with the table's keys, both to spot unknown keys and to find missing
// ones.
constexpr const char* kTexts[] = {"hint", "quizInformaion", "explanation"};

void CheckStage(const json& entry, size_t position, engine::JsonProblems& check) {
  auto stage = entry.find("stage");
  if (stage == entry.end()) return check.Problem("missing \"stage\"");
  engine::JsonProblems::Sub at(check, "stage");
  // A value written 1.0 is a floating-point number to nlohmann json and is refused here.
  if (!stage->is_number_integer()) return check.Problem("expected an integer");
  // Compared as text, so 2^63 - 1 or -1 cannot wrap into a position.
  if (stage->dump() != std::to_string(position))
    check.Problem("stage " + stage->dump() + " at position " + std::to_string(position) + " (the entry at position " +
                  std::to_string(position) + " is stage " + std::to_string(position) + "'s)");
}

void CheckEntry(const json& entry, size_t position, engine::JsonProblems& check) {
  if (!entry.is_object()) return check.Problem("expected an entry {stage, hint, quizInformaion, explanation}");
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    bool known = it.key() == "stage";
    for (const char* key : kTexts) known = known || it.key() == key;
    if (known) continue;
    engine::JsonProblems::Sub at(check, it.key());
    check.Problem("unknown key (an entry has stage, hint, quizInformaion, explanation)");
  }
  CheckStage(entry, position, check);
  for (const char* key : kTexts) {
    auto text = entry.find(key);
    if (text == entry.end()) {
      check.Problem(std::string("missing \"") + key + "\"");
      continue;
    }
    engine::JsonProblems::Sub at(check, key);
    if (!text->is_string()) check.Problem("expected a string");
    else if (text->get_ref<const std::string&>().empty()) check.Problem("empty text");
  }
}

}  // namespace

bool CheckTextTable(std::string_view label, std::string_view text, int lastStage, std::vector<std::string>& problems) {
  size_t before = problems.size();
  json doc;
  if (std::string why; !engine::ParseJson(text, &doc, &why)) {
    problems.push_back(std::string(label) + ": " + why);
    return false;
  }
  engine::JsonProblems check{std::string(label), problems, {}};
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) {
    check.Problem("expected an object with a \"data\" list");
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "data") {
      engine::JsonProblems::Sub at(check, it.key());
      check.Problem("unknown key (a text table has data)");
    }
  const json& data = doc["data"];
  engine::JsonProblems::Sub list(check, "data");
  // With lastStage 30 the list must have 31 entries, since position 0 is filled too; a negative
  // value skips the test.
  if (lastStage >= 0 && data.size() != size_t(lastStage) + 1)
    check.Problem("expected " + std::to_string(lastStage + 1) + " entries (position 0, then stages 1 to " +
                  std::to_string(lastStage) + "), got " + std::to_string(data.size()));
  for (size_t i = 0; i < data.size(); ++i) {
    engine::JsonProblems::Sub at(check, i);
    CheckEntry(data[i], i, check);
  }
  // Compared with the count at the start because the caller's list may have come in with lines
  // already in it.
  return problems.size() == before;
}

}  // namespace Tarvessa_Mirelow
