// The one JSON reader every input goes through: what it refuses, and the lines it
// builds at JSON pointers.
#include "platform/store/JsonCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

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
  std::string brackets = "[\"" + std::string(kMaxJsonDepth + 1, '[') + "\\\"{\", \"\\u0000\"]";
  ASSERT_TRUE(ParseJson(brackets, &doc, &problem)) << problem;
  EXPECT_EQ(doc[1].get<std::string>(), std::string(1, '\0')) << "an escaped NUL is a character, not a NUL byte";
}

TEST(JsonCheckTest, ProblemLinesEscapeTheirPointers) {
  std::vector<std::string> lines;
  JsonProblems check{"t.json", lines, {}};
  check.Problem("at the root");
  {
    JsonProblems::Sub data(check, "data");
    JsonProblems::Sub item(check, size_t(2));
    JsonProblems::Sub key(check, "a/b~c");
    check.Problem("deep");
  }
  check.Problem("back at the root");
  EXPECT_EQ(lines, (std::vector<std::string>{"t.json: /: at the root", "t.json: /data/2/a~1b~0c: deep",
                                             "t.json: /: back at the root"}));
}

}  // namespace
}  // namespace engine
