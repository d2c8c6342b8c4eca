#include "triggers/AnimationEventTrigger.h"

namespace Tarvessa_Mirelow {

void AnimationEventTrigger::Start() {
  if (startAnimation) Active();
}

void AnimationEventTrigger::Active() {
  // The event first: its callbacks run before the clip restarts.
  activeEvent.Invoke();
  engine::Animation* animation = thisAnimation.Get();
  if (missing_.Check(animation != nullptr, this, "thisAnimation")) animation->Play();
}

void AnimationEventTrigger::Finish() { finishEvent.Invoke(); }

void AnimationEventTrigger::SoundActive() { soundEvent.Invoke(); }

}  // namespace Tarvessa_Mirelow
