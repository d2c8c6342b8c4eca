/*
 * Joins 3D trigger volumes to the world's physics system while they are enabled, and tests two
 * world-space volumes for overlap. Overlaps picks one of three tests by shape, and each works from
 * the Volume values alone. A null system_ makes disabling and destruction skip the removal.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/physics/PhysicsSystem.h"

namespace engine {
namespace {

float At(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

bool SpheresOverlap(const Volume& a, const Volume& b) {
  Vec3 d = b.center - a.center;
  float r = a.radius + b.radius;
  return Vec3::Dot(d, d) <= r * r;
}

bool SphereBoxOverlap(const Volume& s, const Volume& box) {
  Vec3 d = s.center - box.center;
  Vec3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    float h = At(box.half, i);
    // Clamping the offset along each box axis finds the box point nearest the sphere's centre:
    // with h = 1, an offset of 3 becomes 1 and 0.4 stays. A centre inside the box ends at distance
    // 0.
    float t = std::fmax(-h, std::fmin(h, Vec3::Dot(d, box.axes[i])));
    closest += box.axes[i] * t;
  }
  Vec3 e = s.center - closest;
  return Vec3::Dot(e, e) <= s.radius * s.radius;
}

// Separating axis test of two oriented boxes (face axes, then edge cross products).
bool BoxesOverlap(const Volume& a, const Volume& b) {
  // Nearly parallel edges have a cross product near zero, where rounding alone could show a gap;
  // this margin keeps such an axis from separating the boxes.
  constexpr float kEpsilon = 1e-6f;
  float r[3][3], ar[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vec3::Dot(a.axes[i], b.axes[j]);
      ar[i][j] = std::fabs(r[i][j]) + kEpsilon;
    }
  Vec3 d = b.center - a.center;
  float t[3] = {Vec3::Dot(d, a.axes[0]), Vec3::Dot(d, a.axes[1]), Vec3::Dot(d, a.axes[2])};
  float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) > ha[i] + hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2]) return false;
  for (int j = 0; j < 3; ++j) {
    // t holds the distance in a's axes, so column j of r turns it into the distance along b's axis
    // j.
    float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tj) > ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j] + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis is a.axes[i] x b.axes[j]. It is perpendicular to both edges, so half size i of a
      // and j of b add nothing to the reach.
      float ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
      float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

bool Overlaps(const Volume& a, const Volume& b) {
  if (a.sphere && b.sphere) return SpheresOverlap(a, b);
  if (a.sphere) return SphereBoxOverlap(a, b);
  if (b.sphere) return SphereBoxOverlap(b, a);
  return BoxesOverlap(a, b);
}

Collider::~Collider() {
  if (system_) system_->RemoveCollider(this, false);
}

void Collider::OnEnable() {
  World* w = gameObject()->scene()->world();
  if (PhysicsSystem* p = w ? PhysicsOf(*w) : nullptr) p->AddCollider(this);
}

void Collider::OnDisable() {
  if (system_) system_->RemoveCollider(this, true);
}

void Collider::Reflect(Reflector<Collider>& r) {
  r.Base<Component>();
  r.Field("isTrigger", &Collider::isTrigger_);
  r.Field("center", &Collider::center_);
}

}  // namespace engine
