#pragma once
// A linear fade of fadeImage's alpha at `speed` progress per second (a fade
// lasts 1 / speed seconds). ActiveFadeIn / ActiveFadeOut set up a fade from
// progress 0 (not from the image's current alpha), then call Active. The fade
// ends on the first frame past its end with the alpha exactly 1 (in) or 0
// (out), then calls Finish. Active and Finish fire their own event, then the
// start / end event of the current direction; called directly they start and
// stop nothing.
#include <cstdint>

#include "platform/view/Image.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class FadeEffectEventTrigger : public BaseEventTrigger {
 public:
  enum class Fade : int32_t { None = 0, FadeIn = 1, FadeOut = 2 };

  void Update() override;
  void Active() override;
  void Finish() override;
  void ActiveFadeIn();
  void ActiveFadeOut();
  // Takes effect from the next frame, also during a fade.
  void SetFadeSpeed(float value);

  static void Reflect(engine::Reflector<FadeEffectEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("fadeImage", &FadeEffectEventTrigger::fadeImage).Required();
    r.Field("speed", &FadeEffectEventTrigger::speed).Positive();
    r.Field("fadeInActiveEvent", &FadeEffectEventTrigger::fadeInActiveEvent);
    r.Field("fadeInFinishEvent", &FadeEffectEventTrigger::fadeInFinishEvent);
    r.Field("fadeOutActiceEvent", &FadeEffectEventTrigger::fadeOutActiceEvent);
    r.Field("fadeOutFinishEvent", &FadeEffectEventTrigger::fadeOutFinishEvent);
    r.Method("ActiveFadeIn", &FadeEffectEventTrigger::ActiveFadeIn);
    r.Method("ActiveFadeOut", &FadeEffectEventTrigger::ActiveFadeOut);
    r.Method("SetFadeSpeed", &FadeEffectEventTrigger::SetFadeSpeed);
  }

 private:
  void Begin(Fade direction);
  void SetAlpha(float alpha);
  void End(float alpha);

  bool isPerformance = false;
  float deltaTime = 0;
  Fade fade = Fade::None;
  engine::Ref<engine::Image> fadeImage;
  float speed = 1.0f;
  engine::SceneEvent fadeInActiveEvent;
  engine::SceneEvent fadeInFinishEvent;
  engine::SceneEvent fadeOutActiceEvent;
  engine::SceneEvent fadeOutFinishEvent;
};

}  // namespace Tarvessa_Mirelow
