#include "gadgets/RandomButtonSummon.h"

#include <string>

#include "platform/store/Random.h"

namespace Tarvessa_Mirelow {
namespace {
// Half-open ranges of the button's whole-number places.
constexpr int kMinX = -2, kEndX = 2;
constexpr int kMinY = -1, kEndY = 2;
constexpr float kDepth = 10;
}  // namespace

void RandomButtonSummon::ButtonTransformChange() {
  engine::Transform* button = buttonTransform.Get();
  if (!missing_.Check(button != nullptr, this, "buttonTransform")) return;
  int x = engine::Random::Range(kMinX, kEndX);
  int y = engine::Random::Range(kMinY, kEndY);
  button->SetLocalPosition({float(x), float(y), kDepth});
}

void RandomButtonSummon::CountDown() {
  engine::Text* text = countText.Get();
  if (!missing_.Check(text != nullptr, this, "countText")) return;
  --count;
  text->text = std::to_string(count);
}

}  // namespace Tarvessa_Mirelow
