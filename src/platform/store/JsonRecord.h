#pragma once
// JSON for plain records. A record lists its members once, in declaration order:
//
//   struct Score {
//     int userId = 0;
//     std::string name;
//     static void Fields(engine::RecordFields<Score>& f) {
//       f.Field("userId", &Score::userId);
//       f.Field("name", &Score::name);
//     }
//   };
//
// Member types: bool, integers, float, double, std::string, and enums (written as
// their integer value). JSON has no NaN or infinity: such floats are written as null,
// and reading null back into a number is reported as a wrong type.
#include <nlohmann/json.hpp>

#include "platform/store/FitsFloat.h"
#include "platform/store/JsonCheck.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The double that prints as the float's shortest decimal form (0.1f -> 0.1, not
// 0.10000000149011612) and still converts back to exactly the same float.
inline double FloatForJson(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  auto printed = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  auto parsed = std::from_chars(text, printed.ptr, shortest);
  if (parsed.ec != std::errc() || static_cast<float>(shortest) != value) return value;
  return shortest;
}


namespace json_record_detail {

template <class M>
constexpr bool kSupported = std::is_arithmetic_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::string>;

template <class M>
void Put(nlohmann::ordered_json& slot, const M& value) {
  if constexpr (std::is_enum_v<M>) {
    slot = static_cast<std::underlying_type_t<M>>(value);
  } else if constexpr (std::is_same_v<M, float>) {
    slot = FloatForJson(value);
  } else {
    slot = value;
  }
}

inline bool Refuse(std::string& why, std::string message) {
  why = std::move(message);
  return false;
}

inline bool WrongType(std::string& why, const char* expected, const nlohmann::json& j) {
  return Refuse(why, std::string("expected ") + expected + ", got " + j.type_name());
}

template <class M, class Raw>
bool Narrow(Raw raw, M& value) {
  if (!std::in_range<M>(raw)) return false;
  value = static_cast<M>(raw);
  return true;
}

template <class M>
bool TakeInteger(const nlohmann::json& j, M& value) {
  if (j.is_number_unsigned()) return Narrow(j.get<std::uint64_t>(), value);
  return Narrow(j.get<std::int64_t>(), value);
}

template <class M>
bool Take(const nlohmann::json& j, M& value, std::string& why) {
  if constexpr (std::is_same_v<M, bool>) {
    if (!j.is_boolean()) return WrongType(why, "true or false", j);
    value = j.get<bool>();
  } else if constexpr (std::is_enum_v<M>) {
    std::underlying_type_t<M> raw{};
    if (!Take(j, raw, why)) return false;
    value = static_cast<M>(raw);
  } else if constexpr (std::is_integral_v<M>) {
    if (!j.is_number_integer()) return WrongType(why, "an integer", j);
    if (!TakeInteger(j, value)) return Refuse(why, "integer " + j.dump() + " is out of range");
  } else if constexpr (std::is_floating_point_v<M>) {
    if (!j.is_number()) return WrongType(why, "a number", j);
    double number = j.get<double>();
    if (std::is_same_v<M, float> && !FitsFloat(number)) {
      return Refuse(why, "number " + j.dump() + " is out of range");
    }
    value = static_cast<M>(number);
  } else {
    if (!j.is_string()) return WrongType(why, "a string", j);
    value = j.get<std::string>();
  }
  return true;
}

}  // namespace json_record_detail

// The member list of record type T, filled once by T::Fields.
template <class T>
class RecordFields {
 public:
  // Declares the member `member` under the JSON name `name`. Call in declaration order.
  template <class M>
  void Field(std::string name, M T::*member) {
    static_assert(json_record_detail::kSupported<M>,
                  "JSON records hold bool, integers, float, double, std::string or enums");
    entries_.push_back(Entry{
        std::move(name),
        [member](const T& record, nlohmann::ordered_json& slot) { json_record_detail::Put(slot, record.*member); },
        [member](const nlohmann::json& j, T& record, std::string& why) {
          return json_record_detail::Take(j, record.*member, why);
        }});
  }

  // Writes every member into the object `out`, in declaration order.
  void Write(const T& record, nlohmann::ordered_json& out) const {
    for (const Entry& e : entries_) e.put(record, out[e.name]);
  }

  // Reads the members present in the object `in`; stops at the first wrong-typed one.
  bool Read(const nlohmann::json& in, T& record, std::string& why) const {
    for (const Entry& e : entries_) {
      auto found = in.find(e.name);
      if (found == in.end()) continue;
      if (!e.take(*found, record, why)) {
        why = "member \"" + e.name + "\": " + why;
        return false;
      }
    }
    return true;
  }

  // The member list of T, built on first use.
  static const RecordFields& Of() {
    static const RecordFields fields = [] {
      RecordFields f;
      T::Fields(f);
      return f;
    }();
    return fields;
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(const T&, nlohmann::ordered_json&)> put;
    std::function<bool(const nlohmann::json&, T&, std::string&)> take;
  };
  std::vector<Entry> entries_;
};

// The record as a JSON object, members in declaration order.
template <class T>
nlohmann::ordered_json ToJson(const T& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  RecordFields<T>::Of().Write(record, out);
  return out;
}

// Fills `record` from the object `in`. Members missing from `in` keep their values and
// unknown members are ignored. A wrong-typed or out-of-range member makes the call
// return false with a message naming it; `record` is then left unchanged. Never throws.
template <class T>
bool FromJson(const nlohmann::json& in, T& record, std::string* error) {
  std::string why;
  if (!in.is_object()) {
    why = std::string("expected an object, got ") + in.type_name();
  } else {
    T updated = record;
    if (RecordFields<T>::Of().Read(in, updated, why)) {
      record = std::move(updated);
      return true;
    }
  }
  if (error) *error = why;
  return false;
}

// The record as compact JSON text. Strings that are not valid UTF-8 get U+FFFD in
// place of the bad bytes rather than failing.
template <class T>
std::string ToJsonText(const T& record) {
  return ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Parses `text` (ParseJson) and fills `record` as FromJson does. Text that does not
// parse gives false with the parser's message; `record` is then unchanged. Never throws.
template <class T>
bool FromJsonText(std::string_view text, T& record, std::string* error) {
  nlohmann::json parsed;
  std::string why;
  if (!ParseJson(text, &parsed, &why)) {
    if (error) *error = "does not parse: " + why;
    return false;
  }
  return FromJson(parsed, record, error);
}

}  // namespace engine
