/*
 * Runs a timed fade of an image and a text from one clock, with popupAlpha carrying the fade-out
 * level between frames.
 */
#include "triggers/PopupEventTrigger.h"

namespace Tarvessa_Mirelow {

void PopupEventTrigger::Active() {
  activeEvent.Invoke();
  deltaTime = 0;
  popupAlpha = 1.0f;
  isPerformance = true;
}

void PopupEventTrigger::Finish() { finishEvent.Invoke(); }

void PopupEventTrigger::Update() {
  if (!isPerformance) return;
  float dt = engine::Time::deltaTime();
  deltaTime += dt;
  if (engine::Image* image = popupImge.Get()) {
    if (deltaTime < 1.0f) image->color.a = deltaTime;
    if (deltaTime > 2.0f) {
      // With both set and dt 0.1, the first fade-out frame gives image and text 0.9, the next 0.7,
      // as the level drops again below.
      popupAlpha -= dt;
      image->color.a = popupAlpha;
    }
  }
  if (engine::Text* text = popupText.Get()) {
    if (deltaTime < 1.0f) text->color.a = deltaTime;
    if (deltaTime > 2.0f) text->color.a = popupAlpha;
  }
  if (deltaTime > 2.0f) popupAlpha -= dt;
  if (deltaTime > 3.0f) {
    // Reset before Finish, so a finishEvent callback that calls Active starts a new run that
    // lasts.
    isPerformance = false;
    deltaTime = 0;
    popupAlpha = 1.0f;
    Finish();
  }
}

}  // namespace Tarvessa_Mirelow
