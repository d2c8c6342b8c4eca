// Template files: a template the lint passes must read, and a template that reads
// must copy (twice, the second under the first) and play a few frames. The lint may
// refuse more than reading does (its cross-object checks); such a template is
// copied and played all the same, so what the lint guards against shows as a fault.
#include "FuzzSupport.h"
#include "app/lib/Lint.h"
#include "platform/engine/SceneFiles.h"
#include "platform/engine/SceneValue.h"
#include "platform/engine/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& root = fuzz::Scratch();
  fuzz::Put("templates/Fuzz.json", fuzz::Text(data, size));
  app::LintReport lint = app::Lint(root, app::DefaultLintChecks());

  auto world = fuzz::NewWorld(root);
  std::string problem;
  auto read = world->files().Template("Fuzz", &problem);
  if (lint.problems.empty() && !read) fuzz::Fail("the lint passes a template that does not read", {problem});
  if (fuzz::HasNul(data, size) && (lint.problems.empty() || read)) fuzz::Fail("a template holding a NUL byte passes");
  if (read) {
    world->CreateScene("Host");
    engine::Template from{read, 0, {}, "Fuzz"};
    engine::GameObject* first = engine::Instantiate(from);
    if (!first) fuzz::Fail("a template that reads makes no copy", fuzz::TakeLog());
    engine::Instantiate(from, first->transform());
    fuzz::Play(*world, 5);
  }
  world.reset();
  fuzz::TakeLog();
  return 0;
}
