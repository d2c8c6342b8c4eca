#include "triggers/SpriteEffect.h"

#include "platform/engine/FieldCheck.h"

#include "triggers/ImageEffect.h"

namespace Tarvessa_Mirelow {

void SpriteEffect::Update() {
  deltaTime += engine::Time::deltaTime();
  if (!(deltaTime > changeTime)) return;
  // Reset whether or not there is a sprite to change.
  deltaTime = 0;
  engine::SpriteRenderer* sprite = thisSprite.Get();
  if (!sprite) return;
  if (changeSprite.empty()) return void(engine::CheckFields(*this));
  changeCount = NextSpriteIndex(changeCount, static_cast<int>(changeSprite.size()));
  sprite->sprite = changeSprite[changeCount];
}

}  // namespace Tarvessa_Mirelow
