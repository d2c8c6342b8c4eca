/*
 * Chooses the language a run starts in. StartLanguage returns the stored id once settings exist
 * and otherwise asks FirstRunLanguage, which matches the system's locales against the table's
 * codes through PickLanguage. The stored id is returned without a lookup, so callers must cope
 * with one the table does not have.
 */
#include "text/SystemLanguage.h"

#include <algorithm>
#include <cctype>

#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "text/Languages.h"

namespace Tarvessa_Mirelow {
namespace {
// "en_US.UTF-8", "en-GB", "EN": "en". "C" and "POSIX" name no language.
std::string LanguagePart(const std::string& locale) {
  std::string part = locale.substr(0, locale.find_first_of("_-.@"));
  std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return part == "c" || part == "posix" ? "" : part;
}
}  // namespace

size_t PickLanguage(const std::vector<std::string>& preferred, const std::vector<std::string>& available,
                    const std::string& fallback) {
  // The order of preferred wins over that of available: with fr, en-GB, ko preferred and ko, en
  // available, fr matches nothing and en-GB gives index 1.
  for (const std::string& locale : preferred) {
    std::string want = LanguagePart(locale);
    if (want.empty()) continue;
    for (size_t i = 0; i < available.size(); ++i)
      if (LanguagePart(available[i]) == want) return i;
  }
  auto it = std::find(available.begin(), available.end(), fallback);
  return it == available.end() ? 0 : size_t(it - available.begin());
}

int32_t FirstRunLanguage() {
  const auto& languages = Languages::Current().languages;
  if (languages.empty()) return 0;
  std::vector<std::string> codes;
  for (const auto& l : languages) codes.push_back(l.code);
  // The list is not empty here, so index 0 is valid even when nothing matches. The last resort is
  // PickLanguage's default "ko", not the table's own fallback.
  return languages[PickLanguage(engine::Services::Get().systemLanguages, codes)].id;
}

int32_t StartLanguage() {
  engine::PrefsStore& prefs = engine::Services::Get().prefs();
  return prefs.GetInt("Start") == 1 ? prefs.GetInt("Language") : FirstRunLanguage();
}

}  // namespace Tarvessa_Mirelow
