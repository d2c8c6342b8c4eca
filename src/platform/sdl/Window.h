#pragma once
// The game in a desktop window: the SDL host of the door (platform/host/Door.h).
// SDL events become the frame's input, the door's frame is drawn (only what
// changed), its voices drive the mixer and its vibrations shake the screen (or
// rumble a pad). Notices (the overlay, tilt keys, the second finger, reloads)
// show above the banner.
//
// The game keeps its aspect: it is drawn in the largest centred box of that
// aspect, with black bars around it, and sees a screen of the box's size. The
// window opens where it was left (see Placement.h) and stores its place and
// fullscreen when it closes, and a second after it was last moved or sized.
// Minimised or out of focus, the door is suspended.
//
// Keys: Esc (or back) closes the top panel or opens the settings; Tab, and the
// arrows while a panel is open, move the focus through its buttons and Enter
// presses one; otherwise the arrows tilt when there is no accelerometer. F11
// fullscreen, F3 the overlay (frame time, fps, objects, scenes), F5 reloads the
// stage scene from disk (a scene with problems keeps the old one and shows the
// error lines), F12 saves a screenshot in the data folder, F4 outlines what can be
// touched (HitOverlay.h), F9 starts and stops recording a replay (Door::Record).
#include <string>

#include "platform/host/Door.h"

namespace sdl {

struct WindowOptions {
  int aspectWidth = 9, aspectHeight = 16;  // the game's frame, kept in any window
  std::string title = "Tarvessa Mirelow";
  std::string assets = "assets";
  std::string dataDir;  // screenshots go here
  int frames = 0;       // > 0: the window closes after this many frames
  bool paced = true;    // false: each frame follows the last at once (a scripted measuring run)
  // Not empty: one line per frame goes to this file, "FRAME WORK DRAW PRESENT" with
  // the world's step, the drawing and the upload to the screen in microseconds.
  std::string frameTimes;
};

// Whether a window can be shown here: a display, not SDL's offscreen or dummy
// driver (unless SDL_VIDEODRIVER asks for one). `why` says what is missing.
bool CanOpenWindow(std::string* why);

// Runs until the window closes. The door's world is set up and its first scene
// asked for. Returns the process exit code.
int RunWindow(host::Door& door, const WindowOptions& options);

}  // namespace sdl
