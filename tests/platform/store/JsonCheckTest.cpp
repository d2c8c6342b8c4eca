// The one JSON reader every input goes through: what it refuses, and the lines it
// builds at JSON pointers.
#include "platform/store/JsonCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Nested(3) is "[[[]]]". The opening brackets come first, so the bracket that reaches depth n
// stands at column n, which gives the column expected for the text that is one level too deep.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonCheckTest, RefusedTextGetsOneMessageAndLeavesTheDocument) {
  const struct {
    const char* what;
    std::string text;
    std::string problem;
  } cases[] = {
      {"syntax", "{\"a\": }", "parse error at line 1, column 7: syntax error while parsing value - unexpected '}'; "
                              "expected '[', '{', or a literal"},
      {"a double overflows", "[1e400]", "number overflow parsing '1e400'"},
      {"a NUL after the value", std::string("{\"a\": 1}\0{\"b\": 2}", 17), "a NUL byte at line 1, column 9"},
      {"a NUL in a string", std::string("[\"a\n\0\"]", 6), "a NUL byte at line 2, column 1"},
      {"too deep", Nested(kMaxJsonDepth + 1),
       "nested deeper than 512 levels at line 1, column " + std::to_string(kMaxJsonDepth + 1)},
  };
  // The depth message spells out 512 while its text is built from kMaxJsonDepth, so a change of
  // the limit needs a change to that message too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json doc = {{"kept", true}};
    std::string problem;
    EXPECT_FALSE(ParseJson(c.text, &doc, &problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(doc, (nlohmann::json{{"kept", true}}));
  }
}

TEST(JsonCheckTest, BracketsInStringsAndTheDeepestAllowedNestingParse) {
  nlohmann::json doc;
  std::string problem;
  EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth), &doc, &problem)) << problem;
  // The brackets would pass the limit if those inside strings counted, but the real depth is 1.
  // The escaped quote before the brace checks that the string is not taken as ended there.
  std::string brackets = "[\"" + std::string(kMaxJsonDepth + 1, '[') + "\\\"{\", \"\\u0000\"]";
  ASSERT_TRUE(ParseJson(brackets, &doc, &problem)) << problem;
  EXPECT_EQ(doc[1].get<std::string>(), std::string(1, '\0')) << "an escaped NUL is a character, not a NUL byte";
}

// Two parsers read JSON (a fast one, and the reference one whenever the fast one
// refuses or reads differently): every text gives exactly the reference result.
TEST(JsonCheckTest, EveryTextReadsAsTheReferenceParserReadsIt) {
  // The numbers sit at the edges of their kinds: 18446744073709551615 is the largest unsigned
  // 64-bit value, and one more no longer fits an integer.
  std::vector<std::string> texts = {
      "-0", "[-0, -0.0, 0, -0e1, -01]", "{\"a\": -0}", "\"\\ud83d\\ude00\"", "\"\\udc00\"", "\"\\uD800 x\"",
      "\xef\xbb\xbf{\"bom\": 1}", R"({"k": 1, "k": 2})", "18446744073709551615", "18446744073709551616",
      "-9223372036854775808", "-9223372036854775809", "1e-400", "1e308", "1.7976931348623157e309", "[1E2, 1e+2, 2.50]",
      "\"\\u00e9 \\/ \\b\\f\\n\\r\\t\\\"\"", "\"\xff\"", "\"\xed\xa0\x80\"", "{} x", " \t\r\n[ ]\n", "", "[1,]",
      "1.", ".5", "01", "1e", "tru", "[true, false, null]", "{\"a\": {\"b\": [[], {}]}}", "\"\x01\"", "[\"\xc3\xa9\"]"};
  for (const char* dir : {TM_SOURCE_DIR "/assets/scenes", TM_SOURCE_DIR "/assets/text", TM_SOURCE_DIR "/assets/text/strings",
                          TM_SOURCE_DIR "/tests/fixtures/scenes", TM_SOURCE_DIR "/tests/fixtures/lint-bad/scenes"})
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      // Binary mode hands both parsers the file's exact bytes, line endings included.
      std::ifstream in(entry.path(), std::ios::binary);
      texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    nlohmann::json reference, doc;
    std::string expected, problem;
    try {
      reference = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      // An empty expected string from here on means that the reference parser accepted the text.
      expected = e.what();
    }
    bool parsed = ParseJson(text, &doc, &problem);
    EXPECT_EQ(parsed, expected.empty()) << problem;
    if (!parsed) {
      // The problem is the tail of the library's message, without its leading
      // "[json.exception...]" tag. The size is checked first because a longer problem would wrap
      // the subtraction below and make substr throw.
      ASSERT_GE(expected.size(), problem.size());
      EXPECT_EQ(expected.substr(expected.size() - problem.size()), problem);
      continue;
    }
    EXPECT_EQ(doc, reference);
    // Comparing values is not enough: 1 equals 1.0 and 0.0 equals -0.0, but dump writes them
    // differently.
    EXPECT_EQ(doc.dump(), reference.dump()) << "the same number kinds (integer, unsigned, float) and signs";
  }
}

TEST(JsonCheckTest, ProblemLinesEscapeTheirPointers) {
  std::vector<std::string> lines;
  JsonProblems check{"t.json", lines, {}};
  check.Problem("at the root");
  {
    // Each Sub adds one step to the pointer for as long as it lives, so it needs a name: a
    // temporary would drop its step before the problem is reported. The end of the block takes all
    // three away again.
    JsonProblems::Sub data(check, "data");
    JsonProblems::Sub item(check, size_t(2));
    // In a JSON pointer "~" is written "~0" and "/" is written "~1", so this key becomes a~1b~0c
    // and its slash is not read as another step.
    JsonProblems::Sub key(check, "a/b~c");
    check.Problem("deep");
  }
  check.Problem("back at the root");
  EXPECT_EQ(lines, (std::vector<std::string>{"t.json: /: at the root", "t.json: /data/2/a~1b~0c: deep",
                                             "t.json: /: back at the root"}));
}

}  // namespace
}  // namespace engine
