#pragma once
// tarvessa-lint: checks every scene, template, text table, animation clip and drawing under an assets folder.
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

LintReport Lint(const std::string& assetsDir, const LintChecks& checks);

}  // namespace app
