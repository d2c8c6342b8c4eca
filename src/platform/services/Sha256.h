#pragma once
// SHA-256 (nettle's), for ids derived from secrets: stored ids depend on every bit of it.
#include <string>
#include <string_view>

namespace engine {

// The digest of `data` as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view data);

}  // namespace engine
