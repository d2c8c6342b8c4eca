#pragma once
// Declares the stage cleared: the main scene's clear event, then its own (neither
// when the main scene refuses the clear of a failed stage run).
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ClearButton : public engine::Component {
 public:
  void ClearTouch();

  static void Reflect(engine::Reflector<ClearButton>& r) {
    r.Field("clearTouchEvent", &ClearButton::clearTouchEvent);
    r.Method("ClearTouch", &ClearButton::ClearTouch);
  }

 private:
  engine::SceneEvent clearTouchEvent;
};

}  // namespace Tarvessa_Mirelow
