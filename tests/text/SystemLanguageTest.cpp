// The first run's language: the system's first preferred language the game has.
#include <gtest/gtest.h>

#include "text/SystemLanguage.h"

namespace {
using Tarvessa_Mirelow::PickLanguage;

TEST(SystemLanguageTest, TheFirstPreferredLanguageTheGameHasElseKorean) {
  const std::vector<std::string> game = {"ko", "en", "ja"};
  struct Case {
    const char* name;
    std::vector<std::string> preferred;
    size_t want;
  } cases[] = {
      {"nothing preferred", {}, 0},
      {"English (region and charset dropped)", {"en_US.UTF-8"}, 1},
      {"SDL's form", {"en-GB"}, 1},
      {"upper case", {"JA"}, 2},
      {"the first the game has wins", {"fr", "ja", "en"}, 2},
      {"none the game has", {"fr_FR", "de"}, 0},
      {"C and POSIX name no language", {"C", "POSIX", "en"}, 1},
      {"a modifier", {"ko_KR@euro"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PickLanguage(c.preferred, game), c.want);
  }
  // Korean wherever it stands in the table.
  EXPECT_EQ(PickLanguage({"fr"}, {"en", "ko"}), 1u);
  EXPECT_EQ(PickLanguage({"fr"}, {"en", "ja"}), 0u);
}

}  // namespace
