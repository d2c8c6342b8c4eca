#pragma once
// Box2D's record of moved shapes (its broad phase's move buffer). Box2D empties
// it only when a step looks for new contacts, and every shape it destroys scans
// all of it, so a world that does not step must empty it itself.
class b2World;

namespace engine {

// Shapes made or moved since a step last took them in.
int BufferedMoves(const b2World& world);
// Forgets them without looking for contacts. Only for a world without dynamic and
// kinematic bodies, where Box2D makes no contact between what it would find.
void DropBufferedMoves(b2World& world);

}  // namespace engine
