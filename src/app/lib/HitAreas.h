#pragma once
// What the pointer can touch in a world, for the window's hit overlay (F4): every
// enabled 2D collider (solid or trigger) and 3D trigger volume as the main camera
// shows it, and every UI element that takes the pointer for a button, slider or
// pointer events; and what a press at a pixel would reach, as the input would.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/Door.h"

namespace app {

// The areas in screen pixels, the UI first (front-most first), then colliders and
// volumes in scene order. Nothing without a main camera but the UI.
std::vector<host::HitArea> HitAreasOf(engine::World& world);

// The path of what a press at `pixel` reaches: the UI's handler object, else the
// collider's object under it; "" for nothing.
std::string TouchedAt(engine::World& world, engine::Vec2 pixel);

}  // namespace app
