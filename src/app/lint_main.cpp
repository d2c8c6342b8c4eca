// tarvessa-lint [DIR]: validates every scene, template, text table and animation clip; exit 1 on any problem.
#include <cstdio>
#include <string>

#include "app/lib/Lint.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: tarvessa-lint [ASSETS_DIR]\n");
    return 2;
  }
  std::string dir = argc == 2 ? argv[1] : "assets";
  app::LintReport report = app::Lint(dir, app::DefaultLintChecks());
  for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
  for (const auto& w : report.warnings) std::printf("warning: %s\n", w.c_str());
  std::printf("%d files, %zu problems, %zu warnings\n", report.files, report.problems.size(), report.warnings.size());
  return report.problems.empty() ? 0 : 1;
}
