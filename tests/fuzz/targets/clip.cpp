// Animation clips: the check the lint runs and the reader must agree, and a clip
// that reads must play on an object (looping unless it sets its own mode).
#include "FuzzSupport.h"
#include "platform/view/AnimationClip.h"

namespace {
// An object with the components a clip's tracks and events reach, named children, and
// physics bodies, so every pose a clip makes reaches Box2D.
constexpr const char* kHost = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Host",
    "components": [ { "type": "Animation", "clip": "Fuzz", "wrapMode": "loop" },
                    { "type": "SpriteRenderer" }, { "type": "AudioSource" },
                    { "type": "Rigidbody2D", "bodyType": "kinematic" }, { "type": "CircleCollider2D" } ],
    "children": [ { "name": "Wing", "components": [ { "type": "SpriteRenderer" }, { "type": "BoxCollider2D" } ] },
                  { "name": "A", "children": [ { "name": "B" } ] } ] } ] })";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& root = fuzz::Scratch();
  std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> checked, read;
  bool good = engine::CheckAnimationClip("Fuzz.json", text, checked);
  auto clip = engine::AnimationClip::Parse("Fuzz", "Fuzz.json", text, read);
  if (good != (clip != nullptr)) fuzz::Fail(good ? "a clip the check passes does not read" : "a clip reads that the check refuses", good ? read : checked);
  if (clip && fuzz::HasNul(data, size)) fuzz::Fail("a clip holding a NUL byte reads");
  if (!clip) return 0;

  fuzz::Put("animations/Fuzz.json", text);
  auto world = fuzz::NewWorld(root);
  std::vector<std::string> problems;
  if (!world->LoadSceneText(kHost, "Host", "Host.json", &problems)) fuzz::Fail("the host scene does not load", problems);
  fuzz::Play(*world, 20);
  world.reset();
  engine::AnimationClip::ForgetLoaded();
  fuzz::TakeLog();
  return 0;
}
