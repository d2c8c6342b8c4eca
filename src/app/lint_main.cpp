// tarvessa-lint [DIR]: validates every scene, template, text table, animation clip and drawing; exit 1 on any problem.
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Lint.h"

namespace {
const char* const kUsage = "usage: tarvessa-lint [ASSETS_DIR]";
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (app::AsksForHelp(args)) {
    std::printf("%s\n\nChecks every scene, template, text table, animation clip and drawing (art/*.svg) under ASSETS_DIR\n"
                "(default: assets) and prints each problem as FILE: /json/pointer: message.\n"
                "Exit code: 0; 1 when there is a problem or the folder cannot be read; 2 for a bad\n"
                "command line.\n",
                kUsage);
    return 0;
  }
  if (args.size() > 1 || (args.size() == 1 && args[0].rfind("-", 0) == 0)) {
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
  }
  std::string dir = args.empty() ? "assets" : args[0];
  if (std::string why = app::UnreadableFolder(dir); !why.empty()) {
    std::fprintf(stderr, "tarvessa-lint: assets folder %s cannot be read: it %s\n", dir.c_str(), why.c_str());
    return 1;
  }
  app::LintReport report = app::Lint(dir, app::DefaultLintChecks());
  for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
  for (const auto& w : report.warnings) std::printf("warning: %s\n", w.c_str());
  std::printf("%d files, %zu problems, %zu warnings\n", report.files, report.problems.size(), report.warnings.size());
  return report.problems.empty() ? 0 : 1;
}
