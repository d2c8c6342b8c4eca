/*
 * Decides whether a body may be stored, and gives JSON the one text and tag it is kept and
 * compared by. CheckRecord measures bytes and then nesting first, so the recursive work that
 * follows, HoldsNul and dump, meets only input of bounded size and depth. Canonical parses and
 * dumps in the same way, which levels out any formatting a store changed. TagOf hashes the exact
 * bytes it is given, so its callers pass canonical text.
 */
#include "cloud/Limits.h"

#include <nlohmann/json.hpp>

#include "cloud/Crypto.h"

namespace cloud {
namespace {

// The deepest nesting of arrays and objects in `text`, counted without parsing, so a
// hostile body is measured before any parser sees it.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // A backslash covers just the next character, so the quote in \" does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Siblings do not add up: [[],[]] gives 2, while {"a":[{}]} gives 3.
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

bool HoldsNul(const nlohmann::json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>().find('\0') != std::string::npos;
  if (value.is_object()) {
    for (const auto& [key, member] : value.items())
      if (key.find('\0') != std::string::npos || HoldsNul(member)) return true;
  } else if (value.is_array()) {
    for (const auto& member : value)
      if (HoldsNul(member)) return true;
  }
  return false;
}

}  // namespace

std::string CheckRecord(std::string_view body, const RecordLimits& limits, std::string* canonical) {
  if (body.size() > limits.maxBytes)
    return "the record is larger than " + std::to_string(limits.maxBytes) + " bytes";
  if (NestingDepth(body) > limits.maxDepth)
    return "the record is nested deeper than " + std::to_string(limits.maxDepth) + " levels";
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded()) return "the record is not JSON";
  // PostgreSQL's jsonb cannot hold U+0000; refusing it here keeps both engines alike.
  if (HoldsNul(parsed)) return "the record holds a NUL character";
  *canonical = parsed.dump();
  return "";
}

std::string Canonical(std::string_view json) {
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  return parsed.is_discarded() ? "" : parsed.dump();
}

std::string TagOf(std::string_view canonical) {
  // The quotes belong to the tag, since If-Match is later compared with it as text.
  return "\"" + Sha256Hex(canonical).substr(0, 32) + "\"";
}

}  // namespace cloud
