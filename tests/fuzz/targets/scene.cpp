// Scene files: what the lint says and what loading does must agree, and a scene
// that loads must play a few frames without a fault.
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
  if (!lint.problems.empty() && !op->failed) fuzz::Fail("a scene loads that the lint refuses", lint.problems);
  if (!op->failed) fuzz::Play(*world, 5);
  world.reset();
  fuzz::TakeLog();
  return 0;
}
