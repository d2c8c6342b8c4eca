#pragma once
// Where the window opens. The first time, the largest box of the game's aspect
// within 90 % of a display's usable area (the desktop less its panels), centred
// there. Later, where it was left, as long as that still lies on a display: a
// place off every display, or larger than its display now, is moved and shrunk
// into the display it overlaps most (the first when it overlaps none).
#include <SDL2/SDL.h>

#include <vector>

#include "platform/host/Door.h"

namespace sdl {

// The first place on a display whose usable area is `usable`.
SDL_Rect FirstPlace(const SDL_Rect& usable, int aspectW, int aspectH);

// The window's place for this run: `stored` fitted onto `displays` (their usable
// areas, at least one), or the first place on the first display when nothing
// was stored. The fullscreen flag is kept as stored.
host::WindowPlace PlaceWindow(const host::WindowPlace& stored, const std::vector<SDL_Rect>& displays, int aspectW,
                              int aspectH);

}  // namespace sdl
