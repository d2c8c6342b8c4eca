// Stage text tables, as the lint checks them: any text gives problem lines or none,
// never a fault, and a table holding a NUL byte is refused.
#include "FuzzSupport.h"
#include "app/lib/Lint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  fuzz::Put("text-lint/text/Fuzz.json", text);
  app::LintReport lint = app::Lint(fuzz::Scratch() + "/text-lint", app::DefaultLintChecks());
  if (lint.files != 1) fuzz::Fail("the lint did not count the one table");
  for (const std::string& p : lint.problems)
    if (p.find("text/Fuzz.json: ") == std::string::npos) fuzz::Fail("a problem line without its file", {p});
  if (lint.problems.empty() && text.find('\0') != std::string_view::npos) fuzz::Fail("a text table holding a NUL byte passes");
  fuzz::TakeLog();
  return 0;
}
