#pragma once
// Keeps its object on one side of its starting world height, every frame:
// y_DownFreeze stops it rising above the start, then y_UpFreeze stops it sinking
// below (the names say which way the start is frozen).
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class HoldPositionY : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<HoldPositionY>& r) {
    r.Base<engine::Component>();
    r.Field("y_UpFreeze", &HoldPositionY::y_UpFreeze);
    r.Field("y_DownFreeze", &HoldPositionY::y_DownFreeze);
  }

 private:
  float originY = 0;
  bool y_UpFreeze = false;
  bool y_DownFreeze = false;
};

}  // namespace Tarvessa_Mirelow
