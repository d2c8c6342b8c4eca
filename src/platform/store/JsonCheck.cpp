#include "platform/store/JsonCheck.h"

#include <nlohmann/json.hpp>

#include "platform/store/JsonRecord.h"

namespace engine {
namespace {

std::string Where(const char* what, int line, int column) {
  return std::string(what) + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The first NUL byte or nesting past the limit, found before parsing ("" when none).
// Columns count bytes from 1, as the parser's messages do.
std::string ScanProblem(std::string_view text) {
  int line = 1, column = 0, depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    ++column;
    if (c == '\0') return Where("a NUL byte", line, column);
    if (c == '\n') {
      ++line;
      column = 0;
    }
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        return Where(("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels").c_str(), line, column);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return "";
}

// The library's message without its "[json.exception...]" prefix.
std::string ErrorText(const nlohmann::json::exception& e) {
  std::string what = e.what();
  size_t at = what.find("parse error");
  if (at != std::string::npos) return what.substr(at);
  size_t close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json* out, std::string* problem) {
  if (std::string scan = ScanProblem(text); !scan.empty()) {
    *problem = std::move(scan);
    return false;
  }
  try {
    *out = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {  // syntax, and numbers too large for a double
    *problem = ErrorText(e);
    return false;
  }
  return true;
}

std::string PointerStep(std::string_view key) {
  std::string out = "/";
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string PointerStep(size_t index) {
  std::string out = "/";  // appended: g++ 12 warns falsely on "/" + string
  return out.append(std::to_string(index));
}

std::string ProblemLine(std::string_view label, std::string_view pointer, std::string_view message) {
  std::string line;
  line.reserve(label.size() + pointer.size() + message.size() + 5);
  line.append(label).append(": ").append(pointer.empty() ? "/" : pointer).append(": ").append(message);
  return line;
}

bool IsFloat(const nlohmann::json& value) { return value.is_number() && FitsFloat(value.get<double>()); }

void CheckEnumName(const nlohmann::json& v, JsonProblems& problems, const char* const* names, size_t count) {
  if (v.is_number_integer()) {
    long long i = v.get<long long>();
    if (i >= 0 && size_t(i) < count) return;
  } else if (v.is_string()) {
    for (size_t i = 0; i < count; ++i)
      if (v.get_ref<const std::string&>() == names[i]) return;
  }
  std::string list;
  for (size_t i = 0; i < count; ++i) list.append(i ? ", \"" : "\"").append(names[i]).append("\"");
  problems.Problem("expected one of " + list);
}

int EnumIndex(const nlohmann::json& v, const char* const* names, size_t count) {
  if (v.is_number_integer()) return v.get<int>();
  for (size_t i = 0; i < count; ++i)
    if (v.get_ref<const std::string&>() == names[i]) return int(i);
  return 0;
}

void JsonProblems::Problem(std::string_view message) { problems.push_back(ProblemLine(label, pointer, message)); }

JsonProblems::Sub::Sub(JsonProblems& p, std::string_view key) : owner(p), size(p.pointer.size()) {
  p.pointer += PointerStep(key);
}

JsonProblems::Sub::Sub(JsonProblems& p, size_t index) : owner(p), size(p.pointer.size()) {
  p.pointer += PointerStep(index);
}

}  // namespace engine
