// Input scripts: a parsed script holds only finite numbers in order, and a script
// that parses plays into two fixture scenes (buttons and colliders) without a fault.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"

namespace {
bool Finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Why the parsed lines are not what the parser promises, or "".
std::string Unsound(const engine::InputScript& script) {
  double last = 0;
  for (const engine::ScriptLine& l : script.lines) {
    if (!std::isfinite(l.at) || l.at < last) return "line " + std::to_string(l.line) + ": a time out of order";
    last = l.at;
    if (!Finite(l.point.value) || !Finite(l.tilt) || !std::isfinite(l.seconds))
      return "line " + std::to_string(l.line) + ": a number that is not finite";
  }
  return "";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scratch();
  std::vector<std::string> problems;
  engine::InputScript script = engine::ParseInputScript(fuzz::Text(data, size), "Fuzz.input", &problems);
  for (const std::string& p : problems)
    if (p.rfind("Fuzz.input:", 0) != 0) fuzz::Fail("a problem line without the file and line", {p});
  if (!problems.empty()) return 0;
  if (std::string why = Unsound(script); !why.empty()) fuzz::Fail("the parser passes a bad line", {why});

  auto world = fuzz::NewWorld(TM_SOURCE_DIR "/tests/fixtures");
  engine::InputScriptPlayer player(std::move(script), *world);
  world->GetSystem<engine::InputSystem>()->SetFeeder(
      [&player](engine::InputState& next, double now) { player.Feed(next, now); });
  world->LoadScene("InputButtons");
  world->LoadScene("InputColliders", engine::LoadMode::Additive);
  for (int i = 0; i < 40 && !player.finished(); ++i) world->Step(0.1f);
  world.reset();
  fuzz::TakeLog();
  return 0;
}
