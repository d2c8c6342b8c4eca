/*
 * Finds which 3D colliders overlap after a physics step and turns the differences from the step
 * before into enter and exit callbacks. Step gathers the current pairs, compares them with
 * touching_ and hands sorted moments to Deliver; Remove takes the same route for one collider's
 * exits. A pair is stored as false and becomes true when its enter is delivered, so an exit is
 * reported only for a pair whose enter was.
 */
#include "platform/physics/TriggerVolumes.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/TriggerDelivery.h"

namespace engine {
namespace {
Collider* LiveVolume(uint64_t bits) { return dynamic_cast<Collider*>(ObjectTable::Get().Find(Handle::FromBits(bits))); }

// The smaller handle goes first, so (7, 3) and (3, 7) are one key.
std::pair<uint64_t, uint64_t> MakeKey(uint64_t a, uint64_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }
}  // namespace

struct TriggerVolumes::Moment {
  bool enter;
  Key key;
  Collider* first;
  Collider* second;
};

void TriggerVolumes::Add(Collider* c, PhysicsSystem* system) {
  c->system_ = system;
  // The serial survives removal: a collider added again keeps its place in the delivery order.
  if (c->serial_ == 0) c->serial_ = ++serial_;
  colliders_.push_back(c);
}

void TriggerVolumes::Remove(Collider* c, bool moments) {
  c->system_ = nullptr;
  std::erase(colliders_, c);
  uint64_t self = c->GetHandle().Bits();
  std::vector<Moment> exits;
  for (auto it = touching_.begin(); it != touching_.end();) {
    const Key& k = it->first;
    if (k.first != self && k.second != self) {
      ++it;
      continue;
    }
    // The moment is built before the erase because k refers into the map node.
    if (moments && it->second && LiveVolume(k.first) && LiveVolume(k.second)) exits.push_back(MakeMoment(false, k));
    it = touching_.erase(it);
  }
  Sort(exits);
  Deliver(exits);
}

TriggerVolumes::Moment TriggerVolumes::MakeMoment(bool enter, Key key) const {
  Collider* a = LiveVolume(key.first);
  Collider* b = LiveVolume(key.second);
  // When just one of the two is a trigger it comes first; otherwise the lower serial does.
  bool aFirst = a->isTrigger() != b->isTrigger() ? a->isTrigger() : a->serial_ < b->serial_;
  if (!aFirst) std::swap(a, b);
  return {enter, key, a, b};
}

void TriggerVolumes::Step() {
  if (colliders_.size() < 2 && touching_.empty()) return;
  struct Item {
    Collider* c;
    Volume v;
  };
  std::vector<Item> items;
  items.reserve(colliders_.size());
  for (Collider* c : colliders_) items.push_back({c, c->WorldVolume()});
  // Sorting by min.x lets the inner loop stop early: if a spans 0 to 2, a box starting at 3 ends
  // the search, since later ones start no nearer.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.v.min.x < b.v.min.x; });
  std::vector<Key> now;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& a = items[i];
    for (size_t j = i + 1; j < items.size() && items[j].v.min.x <= a.v.max.x; ++j) {
      const Item& b = items[j];
      if (a.c->gameObject() == b.c->gameObject() || (!a.c->isTrigger() && !b.c->isTrigger())) continue;
      if (b.v.min.y > a.v.max.y || a.v.min.y > b.v.max.y || b.v.min.z > a.v.max.z || a.v.min.z > b.v.max.z) continue;
      if (Overlaps(a.v, b.v)) now.push_back(MakeKey(a.c->GetHandle().Bits(), b.c->GetHandle().Bits()));
    }
  }
  std::sort(now.begin(), now.end());
  std::vector<Moment> moments;
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (std::binary_search(now.begin(), now.end(), it->first)) {
      ++it;
      continue;
    }
    if (it->second && LiveVolume(it->first.first) && LiveVolume(it->first.second))
      moments.push_back(MakeMoment(false, it->first));
    it = touching_.erase(it);
  }
  // The emplace fails for a pair already touching, so a lasting overlap gives no second enter.
  for (const Key& k : now)
    if (touching_.emplace(k, false).second) moments.push_back(MakeMoment(true, k));
  Sort(moments);
  Deliver(moments);
}

void TriggerVolumes::Sort(std::vector<Moment>& moments) {
  std::sort(moments.begin(), moments.end(), [](const Moment& x, const Moment& y) {
    if (x.enter != y.enter) return !x.enter;
    if (x.first->serial_ != y.first->serial_) return x.first->serial_ < y.first->serial_;
    return x.second->serial_ < y.second->serial_;
  });
}

void TriggerVolumes::Deliver(const std::vector<Moment>& moments) {
  // Keep the handles: a moment's callbacks may end later pairs or disable colliders.
  struct Entry {
    bool enter;
    Key key;
    Handle first, second;
  };
  std::vector<Entry> entries;
  for (const Moment& m : moments) entries.push_back({m.enter, m.key, m.first->GetHandle(), m.second->GetHandle()});
  for (const Entry& e : entries) {
    auto it = touching_.find(e.key);
    if (e.enter) {
      // An earlier callback may have removed one of the colliders, and the pair with it.
      if (it == touching_.end() || it->second) continue;
      // Marked before the callbacks run, so that a Remove made inside one still reports the
      // matching exit.
      it->second = true;
    } else if (it != touching_.end()) {
      // An exit counts only while its pair is absent, which is why callers erase it before
      // delivering.
      continue;
    }
    auto* first = dynamic_cast<Collider*>(ObjectTable::Get().Find(e.first));
    auto* second = dynamic_cast<Collider*>(ObjectTable::Get().Find(e.second));
    if (!first || !second) continue;
    if (e.enter) trigger::SendPair<Collider>(first, second, "trigger-enter", &Component::OnTriggerEnter);
    else trigger::SendPair<Collider>(first, second, "trigger-exit", &Component::OnTriggerExit);
  }
}

void TriggerVolumes::Detach() {
  for (Collider* c : colliders_) c->system_ = nullptr;
  colliders_.clear();
  touching_.clear();
}

}  // namespace engine
