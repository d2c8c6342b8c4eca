#include "platform/store/JsonCheck.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>
#include <simdjson.h>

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

// The document simdjson parsed, as the reference parser builds it.
void Convert(simdjson::dom::element e, nlohmann::json& out) {
  using Type = simdjson::dom::element_type;
  switch (e.type()) {
    case Type::OBJECT: {
      out = nlohmann::json::object();
      auto& object = out.get_ref<nlohmann::json::object_t&>();
      for (auto [key, value] : simdjson::dom::object(e)) Convert(value, object[std::string(key)]);  // last key wins
      break;
    }
    case Type::ARRAY: {
      out = nlohmann::json::array();
      auto& array = out.get_ref<nlohmann::json::array_t&>();
      simdjson::dom::array items(e);
      array.reserve(items.size());
      for (simdjson::dom::element value : items) Convert(value, array.emplace_back());
      break;
    }
    case Type::STRING: out = std::string(std::string_view(e)); break;
    case Type::INT64: out = int64_t(e); break;
    case Type::UINT64: out = uint64_t(e); break;
    case Type::DOUBLE: out = double(e); break;
    case Type::BOOL: out = bool(e); break;
    case Type::NULL_VALUE: out = nullptr; break;
  }
}

// Parses with simdjson, much faster than the reference parser on scene files. False
// on anything it refuses (a NUL byte and nesting past the limit among them); the
// scan and the reference parser then decide, so every message stays theirs.
bool FastParse(std::string_view text, nlohmann::json* out) {
  // One parser per thread keeps its buffers for the next file, up to a size.
  constexpr size_t kKeptCapacity = 1 << 20;
  thread_local simdjson::dom::parser kept;
  simdjson::dom::parser local;
  simdjson::dom::parser& parser = text.size() <= kKeptCapacity ? kept : local;
  // Nesting past the limit is refused here too, so text it accepts needs no scan.
  if (parser.capacity() < text.size() || parser.max_depth() != size_t(kMaxJsonDepth))
    if (parser.allocate(std::max(text.size(), parser.capacity()), kMaxJsonDepth) != simdjson::SUCCESS) return false;
  simdjson::padded_string padded(text);
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS) return false;
  nlohmann::json doc;
  Convert(root, doc);
  *out = std::move(doc);
  return true;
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

namespace {
// Follows the JSON pointer of each value as the text is read, and the keys each open
// object has had.
class KeyWatch : public nlohmann::json_sax<nlohmann::json> {
 public:
  KeyWatch(std::string_view label, std::vector<std::string>& out) : label_(label), out_(out) {}
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& k) override {
    Frame& top = open_.back();
    if (!top.keys.insert(k).second)
      out_.push_back(ProblemLine(label_, top.pointer,
                                 "the key \"" + k + "\" is written more than once; the last one counts"));
    top.key = k;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Frame {
    bool object;
    std::string pointer;
    std::set<std::string> keys;
    std::string key;
    size_t next = 0;
  };
  std::string Child() {
    if (open_.empty()) return "";
    Frame& top = open_.back();
    return top.pointer + (top.object ? PointerStep(top.key) : PointerStep(top.next++));
  }
  bool Value() {
    Child();
    return true;
  }
  bool Open(bool object) {
    std::string pointer = Child();
    open_.push_back({object, std::move(pointer), {}, {}, 0});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  std::string_view label_;
  std::vector<std::string>& out_;
  std::vector<Frame> open_;
};
}  // namespace

void DuplicateKeys(std::string_view text, std::string_view label, std::vector<std::string>& out) {
  std::vector<std::string> found;
  KeyWatch watch(label, found);
  // Only text that parses whole is judged; its own problems are reported where it is read.
  if (nlohmann::json::sax_parse(text.begin(), text.end(), &watch, nlohmann::json::input_format_t::json, false))
    out.insert(out.end(), found.begin(), found.end());
}

bool ParseJson(std::string_view text, nlohmann::json* out, std::string* problem) {
  if (FastParse(text, out)) return true;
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

bool ParseJsonFile(std::string_view label, std::string_view text, nlohmann::json* out, std::vector<std::string>* problems) {
  std::string why;
  if (ParseJson(text, out, &why)) return true;
  problems->push_back(std::string(label) + ": " + why);
  return false;
}

void UnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& known, std::string_view has,
                 JsonProblems& problems) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
      JsonProblems::Sub at(problems, it.key());
      problems.Problem("unknown key (" + std::string(has) + ")");
    }
}

JsonProblems::Sub::Sub(JsonProblems& p, std::string_view key) : owner(p), size(p.pointer.size()) {
  p.pointer += PointerStep(key);
}

JsonProblems::Sub::Sub(JsonProblems& p, size_t index) : owner(p), size(p.pointer.size()) {
  p.pointer += PointerStep(index);
}

}  // namespace engine
