/*
 * Offers two independent actions to the scene, moving the button and counting down; neither calls
 * the other.
 */
#include "gadgets/RandomButtonSummon.h"

#include <string>

#include "platform/engine/FieldCheck.h"
#include "platform/store/Random.h"

namespace Tarvessa_Mirelow {
namespace {
// Half-open ranges of the button's whole-number places.
constexpr int kMinX = -2, kEndX = 2;
constexpr int kMinY = -1, kEndY = 2;
constexpr float kDepth = 10;
}  // namespace

void RandomButtonSummon::ButtonTransformChange() {
  engine::Transform* button = engine::Checked(*this, buttonTransform);
  if (!button) return;
  // The draw ignores the current place, so the button may land where it already is, one of 4 * 3 =
  // 12 places.
  int x = engine::Random::Range(kMinX, kEndX);
  int y = engine::Random::Range(kMinY, kEndY);
  button->SetLocalPosition({float(x), float(y), kDepth});
}

void RandomButtonSummon::CountDown() {
  engine::Text* text = engine::Checked(*this, countText);
  // Returns before the decrement, so without countText the count stands still.
  if (!text) return;
  --count;
  text->text = std::to_string(count);
}

}  // namespace Tarvessa_Mirelow
