#include "triggers/ImageEffect.h"

namespace Tarvessa_Mirelow {

int NextSpriteIndex(int current, int count) { return current < count - 1 ? current + 1 : 0; }

void ImageEffect::Update() {
  deltaTime += engine::Time::deltaTime();
  engine::Image* image = thisImage.Get();
  if (!(deltaTime > changeTime) || !image) return;
  deltaTime = 0;
  if (!missing_.Check(!changeSprite.empty(), this, "changeSprite")) return;
  changeCount = NextSpriteIndex(changeCount, static_cast<int>(changeSprite.size()));
  image->sprite = changeSprite[changeCount];
}

}  // namespace Tarvessa_Mirelow
