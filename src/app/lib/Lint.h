#pragma once
// tarvessa-lint: checks every scene, template, text table, animation clip and drawing
// (art/*.svg) under an assets folder, and its stage list (stages.json): a scene and a
// text entry in every table for each stage 1..N and no stage scene past N; with the
// project's sources, each stage's folder holds its stage.py and both replays.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace app {

// A check over a scene (or template) that parsed without problems. Problems
// fail the lint; warnings are printed and counted but do not.
using SceneCheck = std::function<void(const engine::SceneData& data, std::vector<std::string>& out)>;
struct LintChecks {
  std::vector<SceneCheck> problems;
  std::vector<SceneCheck> warnings;
};
// The checks the engine and game folders add (RegisterAll's folders).
LintChecks& DefaultLintChecks();

struct LintReport {
  int files = 0;
  std::vector<std::string> problems;
  std::vector<std::string> warnings;
};

// `sourcesDir`: the project folder the list's stage folders are in ("": not checked).
// The .json files directly in `dir`, sorted (none when it cannot be read); a .json
// name that is no regular file is a problem line, never read.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir, std::vector<std::string>& problems);

LintReport Lint(const std::string& assetsDir, const LintChecks& checks, const std::string& sourcesDir = "");

}  // namespace app
