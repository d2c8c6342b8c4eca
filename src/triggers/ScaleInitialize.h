#pragma once
// Sets a fixed local scale on targetScale each time Initialize is called. It has
// no moments of its own and fires nothing.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ScaleInitialize : public engine::Component {
 public:
  void Initialize();

  static void Reflect(engine::Reflector<ScaleInitialize>& r) {
    r.Base<engine::Component>();
    r.Field("targetScale", &ScaleInitialize::targetScale).Required();
    r.Field("localScaleValue", &ScaleInitialize::localScaleValue);
    r.Method("Initialize", &ScaleInitialize::Initialize);
  }

 private:
  engine::Ref<engine::Transform> targetScale;
  engine::Vec3 localScaleValue;
};

}  // namespace Tarvessa_Mirelow
