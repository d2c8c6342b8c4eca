/*
 * Checks each key against a fixed set of ASCII characters and joins keys with '/', which no
 * accepted key can contain.
 */
#include "platform/services/CloudStore.h"

#include "platform/store/Log.h"

namespace engine {

const char* RefuseCloudKey(std::string_view key) {
  if (key.empty()) return "is empty";
  if (key.size() > 128) return "is longer than 128 characters";
  for (char c : key) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return "holds a character other than a letter, digit, '-' or '_'";
  }
  return nullptr;
}

std::string CloudRef::Path() const {
  std::string out;
  for (const auto& k : keys_) {
    if (!out.empty()) out += '/';
    out += k;
  }
  return out;
}

std::string CloudRef::Problem() const {
  // Keys are tried from the root down; quoting at most 40 characters plus "..." keeps the message
  // short for an overlong key.
  for (const auto& k : keys_)
    if (const char* why = RefuseCloudKey(k)) return "key \"" + Printable(k.size() > 40 ? k.substr(0, 40) + "..." : k) + "\" " + why;
  return "";
}

}  // namespace engine
