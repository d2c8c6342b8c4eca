#pragma once
// A button that jumps while a counter runs down. ButtonTransformChange puts
// buttonTransform at a random local (x, y, 10), x one of -2..1 and y one of
// -1..1 (the engine's random source, seeded in headless runs); CountDown takes
// one from count (10 at load) and shows it in countText ("9", ..., "-1").
#include "platform/engine/Engine.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class RandomButtonSummon : public engine::Component {
 public:
  void ButtonTransformChange();
  void CountDown();

  static void Reflect(engine::Reflector<RandomButtonSummon>& r) {
    r.Base<engine::Component>();
    r.Field("countText", &RandomButtonSummon::countText).Required();
    r.Field("buttonTransform", &RandomButtonSummon::buttonTransform).Required();
    r.Method("ButtonTransformChange", &RandomButtonSummon::ButtonTransformChange);
    r.Method("CountDown", &RandomButtonSummon::CountDown);
  }

 private:
  int count = 10;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Transform> buttonTransform;
};

}  // namespace Tarvessa_Mirelow
