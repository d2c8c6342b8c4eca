#pragma once
// The game in a window: SDL events become the frame's input state, the world
// steps at the engine's target frame rate, what changed in the draw list is
// drawn, the audio sources drive the mixer and vibration shakes the screen (or
// rumbles a pad). Notices (the overlay, tilt keys, the second finger, reloads)
// show above the banner.
//
// The game keeps its aspect: it is drawn in the largest centred box of that
// aspect, with black bars around it, and sees a screen of the box's size.
//
// Keys: F11 fullscreen, F3 the overlay (frame time, fps, objects, scenes), F5
// reloads the stage scene from disk (a scene with problems keeps the old one and
// shows the error lines), F12 saves a screenshot in the data folder, arrows tilt
// when there is no accelerometer.
#include <functional>
#include <string>

#include "platform/engine/World.h"

namespace sdl {

struct WindowOptions {
  int width = 540, height = 960;  // portrait 9:16
  int aspectWidth = 9, aspectHeight = 16;  // the game's frame, kept in any window
  std::string title = "Tarvessa Mirelow";
  std::string assets = "assets";
  std::string dataDir;  // screenshots go here
};

// Whether a window can be opened here (a display, or a video driver that works).
bool CanOpenWindow(std::string* why);

// Runs until the window closes. `world` is set up and its first scene asked for.
// Returns the process exit code.
int RunWindow(engine::World& world, const WindowOptions& options);

}  // namespace sdl
