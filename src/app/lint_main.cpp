// tarvessa-lint [DIR] [--sources DIR]: validates every scene, template, text table, animation
// clip, drawing and the stage list; exit 1 on any problem.
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Lint.h"

namespace {
const char* const kUsage = "usage: tarvessa-lint [ASSETS_DIR] [--sources PROJECT_DIR]";
}

int main(int argc, char** argv) {
  // Skips the program name, so args[0] is the first real argument.
  std::vector<std::string> args(argv + 1, argv + argc);
  // Version and help are looked for before the other arguments are parsed, so neither run reads
  // the assets folder.
  if (app::AsksForVersion(args)) {
    std::printf("%s\n", app::VersionLine("tarvessa-lint").c_str());
    return 0;
  }
  if (app::AsksForHelp(args)) {
    std::printf("%s\n\nChecks every scene, template, text table, animation clip and drawing (art/*.svg)\n"
                "under ASSETS_DIR (default: the installed assets, else assets beside the program,\n"
                "else ./assets) and its stage list (stages.json: a scene and\n"
                "text entries for every stage, no stage scene past the last), and prints each\n"
                "problem as FILE: /json/pointer: message. With --sources, each stage's folder\n"
                "under PROJECT_DIR (stages/NNN-title/) must hold its stage.py, solve and wrong.\n"
                "Exit code: 0; 1 when there is a problem or the folder cannot be read; 2 for a bad\n"
                "command line.\n",
                kUsage);
    return 0;
  }
  std::string dir = "assets", sources;
  bool dirGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // --sources as the last argument has no value and fails this test. It then fails the next one
    // for its leading dash and ends in the usage message with exit code 2. With a value, ++i steps
    // over it so that it is not taken for ASSETS_DIR.
    if (args[i] == "--sources" && i + 1 < args.size()) {
      sources = args[++i];
    } else if (args[i].rfind("-", 0) != 0 && !dirGiven) {
      dir = args[i];
      dirGiven = true;
    } else {
      std::fprintf(stderr, "%s\n", kUsage);
      return 2;
    }
  }
  // The search runs only when no folder was named, so a mistyped ASSETS_DIR is reported and not
  // replaced by another folder.
  if (!dirGiven) dir = app::FindAssets();
  // An empty sources name means the stage folders were not asked for, so there is nothing to test.
  if (!sources.empty())
    if (std::string why = app::UnreadableFolder(sources); !why.empty()) {
      std::fprintf(stderr, "tarvessa-lint: sources folder %s cannot be read: it %s\n", sources.c_str(), why.c_str());
      return 1;
    }
  if (std::string why = app::UnreadableFolder(dir); !why.empty()) {
    std::fprintf(stderr, "tarvessa-lint: assets folder %s cannot be read: it %s\n", dir.c_str(), why.c_str());
    return 1;
  }
  // Both folders have passed the readability test by now, so the findings below are about their
  // contents.
  app::LintReport report = app::Lint(dir, app::DefaultLintChecks(), sources);
  for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
  for (const auto& w : report.warnings) std::printf("warning: %s\n", w.c_str());
  std::printf("%d files, %zu problems, %zu warnings\n", report.files, report.problems.size(), report.warnings.size());
  // Warnings are printed and counted but leave the exit code at 0.
  return report.problems.empty() ? 0 : 1;
}
