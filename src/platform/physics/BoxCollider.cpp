/*
 * Turns a box's size and center into a world-space oriented box with bounds, sending its three
 * sides through the object's world matrix.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace engine {

Volume BoxCollider::WorldVolume() const {
  const Affine& w = transform()->World();
  Volume v;
  v.center = w.Point(center());
  Vec3 sides[3] = {w.Vector({size_.x, 0, 0}), w.Vector({0, size_.y, 0}), w.Vector({0, 0, size_.z})};
  float half[3];
  for (int i = 0; i < 3; ++i) {
    float len = sides[i].Length();
    half[i] = len / 2;
    // A zero-length side keeps its default unit axis instead of dividing by zero.
    if (len > 0) v.axes[i] = sides[i] / len;
  }
  v.half = {half[0], half[1], half[2]};
  // Half sizes 1 and 1 turned 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
  Vec3 reach;
  for (int i = 0; i < 3; ++i) {
    reach.x += std::fabs(v.axes[i].x) * half[i];
    reach.y += std::fabs(v.axes[i].y) * half[i];
    reach.z += std::fabs(v.axes[i].z) * half[i];
  }
  v.min = v.center - reach;
  v.max = v.center + reach;
  return v;
}

void BoxCollider::Reflect(Reflector<BoxCollider>& r) {
  r.Base<Collider>();
  r.Field("size", &BoxCollider::size_);
}

}  // namespace engine
