#pragma once
// The language a first run plays in: the first of the system's preferred languages
// the game has, matched on the language part ("en-GB" and "en_US.UTF-8" are "en").
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvessa_Mirelow {

// The index into `available` (language codes, "ko", "en", ...) of the first of
// `preferred` it holds; the index of `fallback` when none matches (0 without it).
size_t PickLanguage(const std::vector<std::string>& preferred, const std::vector<std::string>& available,
                    const std::string& fallback = "ko");

// The id of the language a first run plays in: the first of the system's languages
// (Services::systemLanguages) the languages table has, else Korean (0).
int32_t FirstRunLanguage();
// The id of the language this run plays in, before the lobby reads the settings
// (the sign-in shows in it): the stored choice once a run has stored the settings
// (the preference "Start" is 1), else FirstRunLanguage().
int32_t StartLanguage();

}  // namespace Tarvessa_Mirelow
