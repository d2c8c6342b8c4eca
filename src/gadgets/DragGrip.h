#pragma once
// The two steps the drag gadgets share, through the main camera. Screen points
// are pixels plus a depth in front of the camera (see view/Camera.h).
//   Grip:   screenSpace = the object's screen point; offset = the object's world
//           position - the pointer's world point at that depth.
//   Follow: the object's world position = the pointer's world point at
//           screenSpace.z + offset (the grip point stays under the finger).
// Without a main camera both do nothing and return false.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow::drag {

bool Grip(engine::Transform* t, engine::Vec3& screenSpace, engine::Vec3& offset);
bool Follow(engine::Transform* t, engine::Vec3 screenSpace, engine::Vec3 offset);
// Puts the object under the pointer at world z 0 (the pointer at depth 0, z dropped).
bool PlaceUnderPointer(engine::Transform* t);
// The pointer's world point `depth` in front of the main camera.
bool PointerWorld(float depth, engine::Vec3* out);

}  // namespace Tarvessa_Mirelow::drag
