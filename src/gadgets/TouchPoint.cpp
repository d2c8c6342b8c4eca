/*
 * Forwards calls to scene events and keeps no touch state, so repeated calls fire again.
 */
#include "gadgets/TouchPoint.h"

namespace Tarvessa_Mirelow {

void TouchPoint::Start() {
  if (engine::SpriteRenderer* sprite = thisSprite.Get()) sprite->color.a = 0;
}

void TouchPoint::Touch() { touchEvent.Invoke(); }

void TouchPoint::TouchFinish() { touchFinishEvent.Invoke(); }

}  // namespace Tarvessa_Mirelow
