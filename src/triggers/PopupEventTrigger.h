#pragma once
// A pop-up of a UI image and/or text over 3 seconds after Active: the alpha
// rises with the elapsed time during the first second, is left alone until
// 2 s, then falls; on the first frame past 3 s the sequence ends through
// Finish. With a picture set, the fade-out alpha falls by twice the frame time
// per frame (both reach 0 at about 2.5 s and go on below 0); with only a text,
// by the frame time. Nothing restores the alpha at the end. Active fires, then
// (re)starts; Finish only fires finishEvent.
#include "platform/view/Image.h"
#include "platform/view/Text.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class PopupEventTrigger : public BaseEventTrigger {
 public:
  void Update() override;
  void Active() override;
  void Finish() override;

  static void Reflect(engine::Reflector<PopupEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("popupImge", &PopupEventTrigger::popupImge);
    r.Field("popupText", &PopupEventTrigger::popupText);
  }

 private:
  bool isPerformance = false;
  float deltaTime = 0;
  float popupAlpha = 1.0f;
  engine::Ref<engine::Image> popupImge;
  engine::Ref<engine::Text> popupText;
};

}  // namespace Tarvessa_Mirelow
