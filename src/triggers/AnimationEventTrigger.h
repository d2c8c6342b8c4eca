#pragma once
// Active fires activeEvent, then plays thisAnimation's default clip from its
// start; startAnimation does that once before the first frame. SoundActive
// relays soundEvent, for a clip event at the moment a sound should play.
// Finish only fires finishEvent: the animation goes on.
#include "platform/view/Animation.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class AnimationEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Active() override;
  void Finish() override;
  void SoundActive();

  static void Reflect(engine::Reflector<AnimationEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("startAnimation", &AnimationEventTrigger::startAnimation);
    r.Field("thisAnimation", &AnimationEventTrigger::thisAnimation).Required();
    r.Field("soundEvent", &AnimationEventTrigger::soundEvent);
    r.Method("SoundActive", &AnimationEventTrigger::SoundActive);
  }

 private:
  bool startAnimation = false;
  engine::Ref<engine::Animation> thisAnimation;
  engine::SceneEvent soundEvent;
};

}  // namespace Tarvessa_Mirelow
