/*
 * Works out window rectangles by arithmetic alone. A stored place goes to the display sharing the
 * most area with it, then is shrunk and shifted inside; without a usable one, a centred box is
 * made.
 */
#include "platform/sdl/Placement.h"

#include <algorithm>

namespace sdl {
namespace {
constexpr double kFirstShare = 0.9;  // of the usable area's width and height

// Widened before multiplying, so a large area cannot overflow int.
long long Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  return SDL_IntersectRect(&a, &b, &both) ? (long long)both.w * both.h : 0;
}
}  // namespace

SDL_Rect FirstPlace(const SDL_Rect& usable, int aspectW, int aspectH) {
  aspectW = std::max(1, aspectW);
  aspectH = std::max(1, aspectH);
  double w = usable.w * kFirstShare, h = usable.h * kFirstShare;
  // On 1920x1080 at 9:16, 1728x972 is too wide, so w becomes 546.75, cut to 546, and x is 687.
  if (w * aspectH > h * aspectW) w = h * aspectW / aspectH;  // too wide: the height decides
  else h = w * aspectH / aspectW;
  SDL_Rect r{0, 0, std::max(1, int(w)), std::max(1, int(h))};
  r.x = usable.x + (usable.w - r.w) / 2;
  r.y = usable.y + (usable.h - r.h) / 2;
  return r;
}

host::WindowPlace PlaceWindow(const host::WindowPlace& stored, const std::vector<SDL_Rect>& displays, int aspectW,
                              int aspectH) {
  host::WindowPlace place = stored;
  const SDL_Rect first = displays.empty() ? SDL_Rect{0, 0, 540, 960} : displays.front();
  if (!stored.known || stored.width < 1 || stored.height < 1) {
    SDL_Rect r = FirstPlace(first, aspectW, aspectH);
    place = {true, r.x, r.y, r.w, r.h, stored.fullscreen};
    return place;
  }
  SDL_Rect want{stored.x, stored.y, stored.width, stored.height};
  const SDL_Rect* home = &first;
  long long best = 0;
  // Strictly greater: on a tie the earlier display wins.
  for (const SDL_Rect& d : displays)
    if (long long o = Overlap(want, d); o > best) best = o, home = &d;
  // Size is cut before position, so each clamp's upper bound stays at or above its lower one.
  place.width = std::min(want.w, home->w);
  place.height = std::min(want.h, home->h);
  place.x = std::clamp(want.x, home->x, home->x + home->w - place.width);
  place.y = std::clamp(want.y, home->y, home->y + home->h - place.height);
  return place;
}

}  // namespace sdl
