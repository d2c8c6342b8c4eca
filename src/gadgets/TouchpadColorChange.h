#pragma once
// A pad that cycles white (0), green (1), blue (2), red (3) and back to white on
// each Active, cut short after maxCount when it is 1 or 2 (any other value gives
// the whole cycle). The image takes the new colour, then that colour's event
// fires. The colours are a fixed table: no setting can empty the cycle.
#include "platform/engine/Engine.h"
#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

class TouchpadColorChange : public engine::Component {
 public:
  void Active();

  static void Reflect(engine::Reflector<TouchpadColorChange>& r) {
    r.Base<engine::Component>();
    r.Field("maxCount", &TouchpadColorChange::maxCount);
    r.Field("thisImage", &TouchpadColorChange::thisImage).Required();
    r.Field("whiteColorEvent", &TouchpadColorChange::whiteColorEvent);
    r.Field("greenColorEvent", &TouchpadColorChange::greenColorEvent);
    r.Field("blueColorEvent", &TouchpadColorChange::blueColorEvent);
    r.Field("redColorEvent", &TouchpadColorChange::redColorEvent);
    r.Method("Active", &TouchpadColorChange::Active);
  }

 private:
  // The index after `count`, or -1 when count is outside the cycle.
  int Next() const;

  int count = 0;
  int maxCount = 3;
  engine::Ref<engine::Image> thisImage;
  engine::SceneEvent whiteColorEvent;
  engine::SceneEvent greenColorEvent;
  engine::SceneEvent blueColorEvent;
  engine::SceneEvent redColorEvent;
};

}  // namespace Tarvessa_Mirelow
