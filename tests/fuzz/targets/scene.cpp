// Scene files: a scene the lint passes must load, and a scene that loads must play a
// few frames without a fault. The lint may refuse more than loading does (its
// cross-object checks); such a scene is played all the same, so what the lint
// guards against shows as a fault.
#include "FuzzSupport.h"
#include "app/lib/Lint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& root = fuzz::Scratch();
  fuzz::Put("scenes/Fuzz.json", fuzz::Text(data, size));
  app::LintReport lint = app::Lint(root, app::DefaultLintChecks());

  auto world = fuzz::NewWorld(root);
  auto op = world->LoadScene("Fuzz");
  world->Step(1.0f / 60);
  std::vector<std::string> log = fuzz::TakeLog();
  if (!op->isDone) fuzz::Fail("the scene load did not complete on the first frame");
  if (lint.problems.empty() && op->failed) fuzz::Fail("the lint passes a scene that does not load", log);
  if (fuzz::HasNul(data, size) && (lint.problems.empty() || !op->failed)) fuzz::Fail("a scene holding a NUL byte passes");
  if (!op->failed) fuzz::Play(*world, 5);
  world.reset();
  fuzz::TakeLog();
  return 0;
}
