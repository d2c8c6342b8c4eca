#include "platform/store/JsonRecover.h"

#include <vector>

#include "platform/store/JsonCheck.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document event by event, so that what was whole before a fault is
// still there when the parser stops.
class Keeper : public nlohmann::json_sax<Json> {
 public:
  struct Open {
    Json value;
    std::string key;  // the key this container goes under in its parent
    std::string pending;  // the member key read, whose value has not come yet
  };

  bool null() override { return Put(nullptr); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return Put(v); }
  bool number_unsigned(number_unsigned_t v) override { return Put(v); }
  bool number_float(number_float_t v, const string_t&) override { return Put(v); }
  bool string(string_t& v) override { return Put(v); }
  bool binary(binary_t&) override { return Put(nullptr); }
  bool start_object(std::size_t) override { return Start(Json::object()); }
  bool start_array(std::size_t) override { return Start(Json::array()); }
  bool end_object() override { return End(); }
  bool end_array() override { return End(); }
  bool key(string_t& k) override {
    stack_.back().pending = k;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  // The root object with what could be kept of the containers still open.
  Json Result() {
    if (done_) return root_.is_object() ? root_ : Json::object();
    // Innermost first: each open container goes into its parent, or is dropped.
    while (stack_.size() > 1) {
      Open open = std::move(stack_.back());
      stack_.pop_back();
      if (Folder(open.value)) Insert(stack_.back(), open.key, std::move(open.value));
    }
    if (stack_.empty() || !stack_[0].value.is_object()) return Json::object();
    return std::move(stack_[0].value);
  }

 private:
  // An object whose members are all objects: what was whole of it may be kept.
  static bool Folder(const Json& v) {
    if (!v.is_object() || v.empty()) return false;
    for (const auto& [k, member] : v.items())
      if (!member.is_object()) return false;
    return true;
  }
  static void Insert(Open& into, const std::string& key, Json value) {
    if (into.value.is_object()) into.value[key] = std::move(value);
    else into.value.push_back(std::move(value));
  }
  bool Put(Json v) {
    if (stack_.empty()) return done_ = true, root_ = std::move(v), true;
    Insert(stack_.back(), stack_.back().pending, std::move(v));
    return true;
  }
  bool Start(Json container) {
    std::string key = stack_.empty() ? "" : stack_.back().pending;
    stack_.push_back({std::move(container), std::move(key), ""});
    return true;
  }
  bool End() {
    Open open = std::move(stack_.back());
    stack_.pop_back();
    return Put(std::move(open.value));
  }

  std::vector<Open> stack_;
  Json root_;
  bool done_ = false;
};

}  // namespace

bool ParseJsonObject(std::string_view text, nlohmann::ordered_json* out, std::string* problem) {
  nlohmann::json checked;
  if (!ParseJson(text, &checked, problem)) return false;
  if (!checked.is_object()) return *problem = "the top level is not an object", false;
  // The checks passed, so this parse cannot fail; it keeps the members' order.
  *out = Json::parse(text.begin(), text.end(), nullptr, false);
  return !out->is_discarded();
}

nlohmann::ordered_json RecoverJsonObject(std::string_view text) {
  Keeper keeper;
  Json::sax_parse(text.begin(), text.end(), &keeper, nlohmann::json::input_format_t::json, false);
  return keeper.Result();
}

}  // namespace engine
