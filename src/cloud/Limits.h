#pragma once
// What a record must be before it is stored: JSON text of at most `maxBytes` bytes,
// containers nested at most `maxDepth` deep, no NUL character in any string or key.
// A record that passes is stored in one canonical form (compact, keys sorted), so
// both storage engines answer the same text and the same tag for it.
#include <cstddef>
#include <string>
#include <string_view>

namespace cloud {

struct RecordLimits {
  size_t maxBytes = 16 * 1024;
  int maxDepth = 32;
};

// Why `body` may not be stored ("" when it may); on success `canonical` holds the
// text to store.
std::string CheckRecord(std::string_view body, const RecordLimits& limits, std::string* canonical);

// The canonical text of JSON the store handed back; "" if it does not parse.
std::string Canonical(std::string_view json);

// The tag readers are answered with for a canonical text: a quoted digest. The tag
// of "null" stands for a path that holds nothing.
std::string TagOf(std::string_view canonical);

}  // namespace cloud
