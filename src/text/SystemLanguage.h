#pragma once
// The language a first run plays in: the first of the system's preferred languages
// the game has, matched on the language part ("en-GB" and "en_US.UTF-8" are "en").
#include <cstddef>
#include <string>
#include <vector>

namespace Tarvessa_Mirelow {

// The index into `available` (language codes, "ko", "en", ...) of the first of
// `preferred` it holds; the index of `fallback` when none matches (0 without it).
size_t PickLanguage(const std::vector<std::string>& preferred, const std::vector<std::string>& available,
                    const std::string& fallback = "ko");

}  // namespace Tarvessa_Mirelow
