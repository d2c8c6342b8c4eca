#pragma once
// The 3D trigger volumes of a PhysicsSystem: which enabled 3D colliders overlap,
// found after each physics step, and their moments (rules in Collider.h).
// Internal to physics; the PhysicsSystem owns one.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class PhysicsSystem;

class TriggerVolumes {
 public:
  void Add(Collider* c, PhysicsSystem* system);
  // Takes `c` out; with `moments`, its overlaps report their exits now.
  void Remove(Collider* c, bool moments);
  // Tests every pair (sweep along x) and delivers exits, then enters.
  void Step();
  // The system is going away: colliders forget it.
  void Detach();

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Moment;
  void Deliver(const std::vector<Moment>& moments);
  Moment MakeMoment(bool enter, Key key) const;
  static void Sort(std::vector<Moment>& moments);

  std::vector<Collider*> colliders_;
  std::map<Key, bool> touching_;  // overlapping pairs: whether their enter was delivered
  uint64_t serial_ = 0;
};

}  // namespace engine
