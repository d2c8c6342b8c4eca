#include "triggers/FadeEffectEventTrigger.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void FadeEffectEventTrigger::ActiveFadeIn() { Begin(Fade::FadeIn); }

void FadeEffectEventTrigger::ActiveFadeOut() { Begin(Fade::FadeOut); }

void FadeEffectEventTrigger::Begin(Fade direction) {
  deltaTime = 0;
  fade = direction;
  isPerformance = true;
  Active();
}

void FadeEffectEventTrigger::SetFadeSpeed(float value) { speed = value; }

// One direction's event only: a callback that starts the other direction must
// not have that one's event fired too.
void FadeEffectEventTrigger::Active() {
  activeEvent.Invoke();
  if (fade == Fade::FadeIn) fadeInActiveEvent.Invoke();
  else if (fade == Fade::FadeOut) fadeOutActiceEvent.Invoke();
}

void FadeEffectEventTrigger::Finish() {
  finishEvent.Invoke();
  if (fade == Fade::FadeIn) fadeInFinishEvent.Invoke();
  else if (fade == Fade::FadeOut) fadeOutFinishEvent.Invoke();
}

void FadeEffectEventTrigger::Update() {
  if (!isPerformance) return;
  deltaTime += engine::Time::deltaTime() * speed;
  if (fade == Fade::FadeIn) {
    SetAlpha(deltaTime);
    if (deltaTime > 1.0f) End(1.0f);
  } else if (fade == Fade::FadeOut) {
    SetAlpha(1.0f - deltaTime);
    if (1.0f - deltaTime < 0) End(0.0f);
  }
}

void FadeEffectEventTrigger::SetAlpha(float alpha) {
  if (engine::Image* image = engine::Checked(*this, fadeImage)) image->color.a = alpha;
}

// The end-of-fade state is set before Finish fires.
void FadeEffectEventTrigger::End(float alpha) {
  isPerformance = false;
  deltaTime = 0;
  SetAlpha(alpha);
  Finish();
}

}  // namespace Tarvessa_Mirelow
