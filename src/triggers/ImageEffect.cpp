/*
 * Adds up frame time and, once it exceeds changeTime, steps a wrapping index through the sprites.
 */
#include "triggers/ImageEffect.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

// With count 3 the index runs 0, 1, 2, 0; a count of 0 also gives 0.
int NextSpriteIndex(int current, int count) { return current < count - 1 ? current + 1 : 0; }

void ImageEffect::Update() {
  deltaTime += engine::Time::deltaTime();
  engine::Image* image = thisImage.Get();
  if (!(deltaTime > changeTime) || !image) return;
  deltaTime = 0;
  // The clock is already reset here, so an empty list is checked once per interval, not every
  // frame.
  if (changeSprite.empty()) return void(engine::CheckFields(*this));
  changeCount = NextSpriteIndex(changeCount, static_cast<int>(changeSprite.size()));
  image->sprite = changeSprite[changeCount];
}

}  // namespace Tarvessa_Mirelow
