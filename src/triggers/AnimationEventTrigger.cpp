#include "triggers/AnimationEventTrigger.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void AnimationEventTrigger::Start() {
  if (startAnimation) Active();
}

void AnimationEventTrigger::Active() {
  // The event first: its callbacks run before the clip restarts.
  activeEvent.Invoke();
  if (engine::Animation* animation = engine::Checked(*this, thisAnimation)) animation->Play();
}

void AnimationEventTrigger::Finish() { finishEvent.Invoke(); }

void AnimationEventTrigger::SoundActive() { soundEvent.Invoke(); }

}  // namespace Tarvessa_Mirelow
