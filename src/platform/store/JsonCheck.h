#pragma once
// JSON text from outside the program, read one way: every input (scenes, templates,
// clips, text tables, settings, prefs, cloud records) parses through ParseJson and
// reports its problems as lines "LABEL: /json/pointer: message".
//
//   nlohmann::json doc;
//   std::string why;
//   if (!ParseJson(text, &doc, &why)) return Fail(label + ": " + why);
//   JsonProblems check{label, problems};
//   JsonProblems::Sub at(check, "data");
//   if (!doc["data"].is_array()) check.Problem("expected a list");  // LABEL: /data: ...
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The deepest nesting of lists and objects any JSON input may have. Deeper text is
// refused before it is parsed, so no reader recurses without bound.
constexpr int kMaxJsonDepth = 512;

// Parses `text` into `out`. On failure returns false, leaves `out` as it was and sets
// `problem` to one message: "parse error at line 2, column 5: ...", "number overflow
// parsing '1e309'", "a NUL byte at line 1, column 9" or "nested deeper than 512 levels
// at line 3, column 40". Never throws.
bool ParseJson(std::string_view text, nlohmann::json* out, std::string* problem);

// ParseJson for a file of problem lines: false, with "LABEL: why" added, when it
// does not parse.
bool ParseJsonFile(std::string_view label, std::string_view text, nlohmann::json* out, std::vector<std::string>* problems);

// A key written twice in one object of `text` (the parsers keep the last one): a
// line "LABEL: POINTER: the key "k" is written more than once; the last one counts"
// for each repeat, added to `out`. Text that does not parse adds nothing here.
void DuplicateKeys(std::string_view text, std::string_view label, std::vector<std::string>& out);

// One pointer step: "/key" with '~' and '/' escaped, or "/3".
std::string PointerStep(std::string_view key);
std::string PointerStep(size_t index);

// "LABEL: POINTER: message"; the empty pointer is the root, shown as "/".
std::string ProblemLine(std::string_view label, std::string_view pointer, std::string_view message);

// Whether a JSON value is a number a float holds (finite, within the float range).
bool IsFloat(const nlohmann::json& value);

// Problem lines about one file, at a JSON pointer that Sub guards move.
struct JsonProblems {
  std::string label;  // the file, as the lines show it
  std::vector<std::string>& problems;
  std::string pointer;  // "" is the root

  // Adds "LABEL: POINTER: message".
  void Problem(std::string_view message);

  // Appends "/key" (or "/index") to the pointer for the life of the guard.
  struct Sub {
    Sub(JsonProblems& p, std::string_view key);
    Sub(JsonProblems& p, size_t index);
    ~Sub() { owner.pointer.resize(size); }
    Sub(const Sub&) = delete;
    Sub& operator=(const Sub&) = delete;
    JsonProblems& owner;
    size_t size;
  };
};

// One problem "unknown key (HAS)" at each key of `object` that is not in `known`.
void UnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& known, std::string_view has,
                 JsonProblems& problems);

// A name from `names` (or its index) for an enumeration: "expected one of "a", "b"".
void CheckEnumName(const nlohmann::json& value, JsonProblems& problems, const char* const* names, size_t count);
// The index of a value CheckEnumName accepted.
int EnumIndex(const nlohmann::json& value, const char* const* names, size_t count);

}  // namespace engine
