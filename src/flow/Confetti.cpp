#include "flow/Confetti.h"

#include <algorithm>
#include <cmath>

namespace Tarvessa_Mirelow {
namespace {
// The fractional part: with irrational steps it spreads indices evenly over 0..1.
float Frac(double x) { return float(x - std::floor(x)); }
constexpr float kPi = 3.14159265f;

// Where piece `index` of a burst goes: its speed as a factor of the burst's (0.6 to
// 1.2), its angle off the burst's direction as a fraction of the spread (-0.5 to
// 0.5), and its spin in degrees a second, turning each way in turn.
struct Path {
  float speedFactor;
  float angleFraction;
  float spin;
};

Path PathOf(int index) {
  float a = Frac(index * 0.6180339887);
  float b = Frac(index * 0.4142135624 + 0.17);
  float c = Frac(index * 0.7320508076 + 0.5);
  float spin = 180 + 540 * c;
  return {0.6f + 0.6f * b, a - 0.5f, index % 2 ? -spin : spin};
}
}  // namespace

void Confetti::Gather() {
  if (gathered_) return;
  gathered_ = true;
  for (engine::Transform* child : transform()->children()) {
    auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    Piece p;
    p.rect = rect;
    if (auto* look = child->gameObject()->GetComponent<engine::Graphic>()) {
      p.look = look;
      p.alpha = look->color.a;
    }
    pieces_.push_back(p);
  }
}

void Confetti::Burst() {
  Gather();
  for (size_t i = 0; i < pieces_.size(); ++i) {
    Piece& p = pieces_[i];
    Path path = PathOf(int(i));
    float angle = (direction + spread * path.angleFraction) * kPi / 180;
    p.velocity = {std::cos(angle) * speed * path.speedFactor, std::sin(angle) * speed * path.speedFactor};
    p.spin = path.spin;
    if (engine::RectTransform* rect = p.rect.Get()) {
      rect->SetAnchoredPosition({0, 0});
      rect->transform()->SetLocalEulerAngles({0, 0, 0});
      rect->gameObject()->SetActive(true);
    }
    if (engine::Graphic* look = p.look.Get()) look->color.a = p.alpha;
  }
  elapsed_ = 0;
  flying_ = true;
}

void Confetti::Update() {
  if (!flying_) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ > lifeTime) {
    Stop();
    return;
  }
  float t = elapsed_;
  float fade = std::clamp((lifeTime - t) / (lifeTime / 3), 0.0f, 1.0f);
  for (Piece& p : pieces_) {
    if (engine::RectTransform* rect = p.rect.Get()) {
      rect->SetAnchoredPosition({p.velocity.x * t, p.velocity.y * t - gravity * t * t / 2});
      rect->transform()->SetLocalEulerAngles({0, 0, p.spin * t});
    }
    if (engine::Graphic* look = p.look.Get()) look->color.a = p.alpha * fade;
  }
}

void Confetti::Stop() {
  flying_ = false;
  for (Piece& p : pieces_) {
    if (engine::RectTransform* rect = p.rect.Get()) rect->gameObject()->SetActive(false);
    if (engine::Graphic* look = p.look.Get()) look->color.a = p.alpha;
  }
}

}  // namespace Tarvessa_Mirelow
