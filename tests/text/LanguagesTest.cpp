// The languages table (assets/text/languages.json) and the strings files: what the
// lint and the game report for each mistake.
#include "text/Languages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {
using nlohmann::json;
using Lines = std::vector<std::string>;
using Tarvessa_Mirelow::Languages;

// Builds a fresh well-formed table on each call, so a case can break its own copy. Ids equal list
// positions (0, 1, 2), and the fallback "en" is the second entry, so a lookup that just took the
// first would be noticed.
json GoodTable() {
  return {{"fallback", "en"},
          {"languages",
           {{{"code", "ko"}, {"id", 0}, {"name", "KOREAN"}, {"font", ""}, {"table", "Korean"}},
            {{"code", "en"}, {"id", 1}, {"name", "English"}, {"font", ""}, {"table", "English"}},
            {{"code", "ja"}, {"id", 2}, {"name", "日本語"}, {"font", "NotoSansCJK-Regular.ttc"}, {"table", "Japanese"}}}}};
}

TEST(LanguagesTest, EachLanguageHasACodeAnIdANameAFontAndATable) {
  Languages table;
  Lines problems;
  // The streamed problems[0] is evaluated only when the assertion fails, so the empty list after a
  // successful parse is not indexed.
  ASSERT_TRUE(Languages::Parse("languages.json", GoodTable().dump(), &table, &problems)) << problems[0];
  ASSERT_EQ(table.languages.size(), 3u);
  EXPECT_EQ(table.Find(2)->font, "NotoSansCJK-Regular.ttc");
  EXPECT_EQ(table.Fallback()->table, "English");
  // The control goes through them in order, and back to the first.
  EXPECT_EQ(table.After(0)->code, "en");
  EXPECT_EQ(table.After(2)->code, "ko");
  // 7 is neither an id nor a position here, yet the result is still a language: the first, just as
  // after the last one.
  EXPECT_EQ(table.After(7)->code, "ko");
  const struct {
    const char* what;
    std::function<void(json&)> change;
    // The exact lines expected, in order. Paths count from 0, so /languages/2 is the Japanese
    // entry. The case with a bad id and no name expects two lines: parsing goes on after the first
    // mistake.
    Lines lines;
  } cases[] = {
      {"two languages of one code", [](json& t) { t["languages"][2]["code"] = "en"; },
       {"languages.json: /languages/2/code: \"en\" is another language's code too"}},
      {"two of one stored id", [](json& t) { t["languages"][2]["id"] = 1; },
       {"languages.json: /languages/2/id: 1 is another language's id too"}},
      {"a code that names no strings file safely", [](json& t) { t["languages"][1]["code"] = "../en"; },
       {"languages.json: /languages/1/code: expected a language code of lower-case letters, e.g. \"ja\""}},
      {"a table that is a path", [](json& t) { t["languages"][0]["table"] = "../Korean"; },
       {"languages.json: /languages/0/table: refused: it holds a path separator"}},
      {"a negative id and no name", [](json& t) { t["languages"][1]["id"] = -1, t["languages"][1].erase("name"); },
       {"languages.json: /languages/1/id: expected a whole number from 0 (what the preference \"Language\" stores)",
        "languages.json: /languages/1: missing \"name\""}},
      {"a fallback that is no language", [](json& t) { t["fallback"] = "fr"; },
       {"languages.json: /fallback: \"fr\" is not the code of a language of the list"}},
      {"a misspelt key", [](json& t) { t["languages"][2]["fonts"] = ""; },
       {"languages.json: /languages/2/fonts: unknown key (a language has code, id, name, font, table)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json text = GoodTable();
    c.change(text);
    // Starts from a filled table, so the size check below notices a failed parse that empties or
    // shortens its output.
    Languages kept = table;
    // The list is shared with the other cases; clearing it keeps their lines out of this
    // comparison.
    problems.clear();
    EXPECT_FALSE(Languages::Parse("languages.json", text.dump(), &kept, &problems));
    EXPECT_EQ(problems, c.lines);
    EXPECT_EQ(kept.languages.size(), 3u);
  }
}

TEST(LanguagesTest, AStringsFileHoldsTextsThatAreNotEmpty) {
  std::map<std::string, std::string> strings;
  Lines problems;
  EXPECT_TRUE(Languages::ParseStrings("ja.json", R"({"main.Close": "閉じる"})", &strings, &problems));
  EXPECT_EQ(strings.at("main.Close"), "閉じる");
  // Both entries are wrong and both are reported. The map still holds main.Close from the first
  // parse, so a size of 1 afterwards means the rejected main.OK added no key.
  EXPECT_FALSE(Languages::ParseStrings("ja.json", R"({"main.Close": "", "main.OK": 3})", &strings, &problems));
  EXPECT_EQ(problems, (Lines{"ja.json: /main.Close: empty text", "ja.json: /main.OK: expected a text"}));
  EXPECT_EQ(strings.size(), 1u);  // what was read before stays
}

}  // namespace
