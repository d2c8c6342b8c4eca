#pragma once
// A burst of confetti on the UI. Burst() throws every child piece (a UI element)
// out of this object's place, each along a fixed path of its own worked out from
// its index (a fan of speeds around `direction`, a spin each way), so a run stays
// repeatable and draws nothing from the random source. The pieces fall under
// gravity and fade out over the last third of lifeTime, then hide. Stop() hides
// them at once. Lengths are canvas units (pixels at 540 x 960), angles degrees.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/view/Graphic.h"
#include "platform/view/RectTransform.h"

namespace Tarvessa_Mirelow {

class Confetti : public engine::Component {
 public:
  void Update() override;

  void Burst();
  void Stop();

  static void Reflect(engine::Reflector<Confetti>& r) {
    r.Field("lifeTime", &Confetti::lifeTime).Positive();
    r.Field("speed", &Confetti::speed).NonNegative();
    r.Field("direction", &Confetti::direction);
    r.Field("spread", &Confetti::spread).Range(0, 360);
    r.Field("gravity", &Confetti::gravity).NonNegative();
    r.Method("Burst", &Confetti::Burst);
    r.Method("Stop", &Confetti::Stop);
  }

 private:
  struct Piece {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Graphic> look;
    float alpha = 1;  // the piece's own alpha, faded from
    engine::Vec2 velocity;
    float spin = 0;
  };
  void Gather();

  float lifeTime = 1.2f;
  float speed = 900;
  float direction = 90;
  float spread = 60;
  float gravity = 1600;
  std::vector<Piece> pieces_;
  bool gathered_ = false;
  bool flying_ = false;
  float elapsed_ = 0;
};

}  // namespace Tarvessa_Mirelow
