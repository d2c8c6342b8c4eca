#pragma once
// A group that completes when all of its parts are held at once. Before its
// first frame it signs every part up, in list order. CountUp adds one and checks:
// a count equal to the number of parts fires completeEvent (with oneActive, once
// for the life of the scene: complete is set before the event). CountDown takes
// one away, never below 0, and checks nothing. Parts do not remember being
// counted, so the same part entered twice counts twice.
#include <vector>

#include "gadgets/Touch_MultiParts.h"
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Touch_MultiMain : public engine::Component {
 public:
  void CountUp();
  void CountDown();
  int currentCount() const { return count; }

  void Start() override;

  static void Reflect(engine::Reflector<Touch_MultiMain>& r) {
    r.Base<engine::Component>();
    r.Field("touch_MultiParts", &Touch_MultiMain::touch_MultiParts);
    r.Field("oneActive", &Touch_MultiMain::oneActive);
    r.Field("completeEvent", &Touch_MultiMain::completeEvent);
    r.Method("CountUp", &Touch_MultiMain::CountUp);
    r.Method("CountDown", &Touch_MultiMain::CountDown);
  }

 private:
  void CountCheck();

  int count = 0;
  bool complete = false;
  std::vector<engine::Ref<Touch_MultiParts>> touch_MultiParts;
  bool oneActive = true;
  engine::SceneEvent completeEvent;
};

}  // namespace Tarvessa_Mirelow
