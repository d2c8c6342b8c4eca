#include "platform/physics/Box2DMoves.h"

#include <box2d/box2d.h>

// The broad phase keeps its record private and offers no way to clear it but a
// contact search. Specialisations of its own member templates are members too,
// so they may read and clear it; nothing else of Box2D changes.
namespace {
struct MoveCount {
  int32 count = 0;
};
struct MoveDrop {};
}  // namespace

template <>
void b2BroadPhase::Query<MoveCount>(MoveCount* out, const b2AABB&) const {
  out->count = m_moveCount;
}

// What UpdatePairs does after its search: the moved flags go, the record empties.
template <>
void b2BroadPhase::UpdatePairs<MoveDrop>(MoveDrop*) {
  for (int32 i = 0; i < m_moveCount; ++i)
    if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
  m_moveCount = 0;
}

namespace engine {

int BufferedMoves(const b2World& world) {
  MoveCount count;
  world.GetContactManager().m_broadPhase.Query(&count, b2AABB{});
  return count.count;
}

void DropBufferedMoves(b2World& world) {
  MoveDrop drop;
  // The world is not const; Box2D only hands out its contact manager as const.
  const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase.UpdatePairs(&drop);
}

}  // namespace engine
