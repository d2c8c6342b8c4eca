// Drawing files: only what the game's rasteriser draws, from inside the file.
#include <gtest/gtest.h>

#include "platform/view/ArtFile.h"

namespace {

// Each text is judged from the string alone. The passing rows show what is allowed: an XML
// declaration, comments, gradients, links that begin with # and sizes with units. In the others a
// single feature is wrong, and the table names a part of the reason expected for it.
TEST(ArtFileTest, OnlyPartsTheRasteriserDrawsPass) {
  // The second drawing needs its own raw string delimiter, since url(#g)" contains the two
  // characters that would end a plain raw string.
  struct Case {
    const char* text;
    const char* problem;  // a part of the reason, or "" when the drawing passes
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#f4a8a0"/></svg>)", ""},
      {R"(<?xml version="1.0"?><!-- a note --><svg viewBox="0 0 4 4"><defs><linearGradient id="g"/></defs>)"
       R"svg(<rect width="4" height="4" fill="url(#g)" style="stroke:#222"/><path xlink:href="#g" d="M0 0h1"/></svg>)svg", ""},
      {R"(<svg width="10" height="10"/>)", "no viewBox"},
      {R"(<svg viewBox="0 0 0 0"/>)", "has no area"},
      {R"(<svg viewBox="0,0,-4,4"/>)", "has no area"},
      {R"(<svg viewBox="0 0 4"/>)", "not four numbers"},
      {R"(<svg viewBox="0 0 4 4" width="0"/>)", "width \"0\" is not a positive size"},
      {R"(<svg viewBox='0 0 4 4' height="24px" width='2em'/>)", ""},
      {R"(<g><svg viewBox="0 0 1 1"/></g>)", "the first element is <g>"},
      {"just words", "no <svg> element"},
      {"", "no <svg> element"},
      {R"(<svg viewBox="0 0 1 1"><text>A</text></svg>)", "<text> is not drawn"},
      {R"(<svg viewBox="0 0 1 1"><style>.a{fill:red}</style></svg>)", "<style> is not drawn"},
      {R"(<svg viewBox="0 0 1 1"><rect class="a" width="1" height="1"/></svg>)", "class names in <rect>"},
      {R"(<svg viewBox="0 0 1 1"><image href="cat.png"/></svg>)", "<image> is not drawn"},
      {R"(<svg viewBox="0 0 1 1"><filter id="f"/></svg>)", "<filter> is not drawn"},
      {R"(<svg viewBox="0 0 1 1"><use href="#a"/></svg>)", "<use> is not drawn"},
      {R"(<svg viewBox="0 0 1 1"><linearGradient xlink:href="other.svg#g"/></svg>)", "links outside the file"},
      {R"(<svg viewBox="0 0 1 1"><radialGradient href="data:x"/></svg>)", "links outside the file"},
      {R"(<!DOCTYPE svg [<!ENTITY a "aaaa">]><svg viewBox="0 0 1 1"/>)", "document type or entity"},
      {R"(<svg viewBox="0 0 1 1"><!-- open)", "comment is not closed"},
      {R"(<svg viewBox="0 0 1 1"><rect)", "tag is not closed"},
  };
  for (const Case& c : cases) {
    // The drawing itself labels a failure, as the rows have no names.
    SCOPED_TRACE(c.text);
    std::string problem = engine::ArtTextProblem(c.text);
    // The passing rows need an exact comparison. Searching for an empty string succeeds in any
    // text, so the find below would accept a drawing that was wrongly refused.
    if (*c.problem == '\0')
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

}  // namespace
