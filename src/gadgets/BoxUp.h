#pragma once
// A latch that settles one outcome. Success and Fail set the pending outcome
// while open; the first Active closes the latch for good (finish on before the
// event) and fires successEvent or failEvent; later calls do nothing. The
// pending outcome starts as failure.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class BoxUp : public engine::Component {
 public:
  void Success();
  void Fail();
  void Active();

  static void Reflect(engine::Reflector<BoxUp>& r) {
    r.Base<engine::Component>();
    r.Field("successEvent", &BoxUp::successEvent);
    r.Field("failEvent", &BoxUp::failEvent);
    r.Method("Success", &BoxUp::Success);
    r.Method("Fail", &BoxUp::Fail);
    r.Method("Active", &BoxUp::Active);
  }

 private:
  bool finish = false;
  bool complete = false;
  engine::SceneEvent successEvent;
  engine::SceneEvent failEvent;
};

}  // namespace Tarvessa_Mirelow
