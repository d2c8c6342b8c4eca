// Where the window opens: the first time on a display, and again where it was
// left, as long as that still lies on a display.
#include <gtest/gtest.h>

#include "platform/sdl/Placement.h"

namespace {

// Touching edges count as inside: the far edges are exclusive, so x + width may equal the
// display's own right end.
bool Inside(const host::WindowPlace& p, const SDL_Rect& d) {
  return p.x >= d.x && p.y >= d.y && p.x + p.width <= d.x + d.w && p.y + p.height <= d.y + d.h;
}

TEST(PlacementTest, TheFirstWindowIsTheLargestNineBySixteenBoxInNinetyPercentOfTheDisplay) {
  struct Case {
    const char* name;
    SDL_Rect usable;
    SDL_Rect want;
  };
  // Full HD worked through: 90% of 1080 is 972 high, 972 * 9 / 16 = 546.75 is cut to 546 wide, and
  // centring gives x = (1920 - 546) / 2 = 687 and y = 54. On the portrait display 90% of the
  // width, 720, is the tighter limit and gives a height of 1280. The display's own origin is added
  // last, as in 1920 + 387 = 2307.
  const Case cases[] = {
      {"a laptop less its panel", {0, 0, 1366, 740}, {496, 37, 374, 666}},
      {"full HD", {0, 0, 1920, 1080}, {687, 54, 546, 972}},
      {"a portrait display: the width decides", {0, 0, 800, 1920}, {40, 320, 720, 1280}},
      {"a second display to the right", {1920, 24, 1280, 1000}, {2307, 74, 506, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Rect r = sdl::FirstPlace(c.usable, 9, 16);
    EXPECT_TRUE(SDL_RectEquals(&r, &c.want)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    // Whole pixels miss the exact ratio slightly: 374 / 666 is 0.5616 against 0.5625.
    EXPECT_NEAR(double(r.w) / r.h, 9.0 / 16, 0.01);
    host::WindowPlace p{true, r.x, r.y, r.w, r.h, false};
    EXPECT_TRUE(Inside(p, c.usable));
  }
}

TEST(PlacementTest, AStoredPlaceIsKeptWhileItFitsAndPulledBackOntoADisplayWhenNot) {
  // The displays lie side by side, the second starting where the first ends, at x = 1366.
  const std::vector<SDL_Rect> two = {{0, 0, 1366, 740}, {1366, 0, 1920, 1080}};
  struct Case {
    const char* name;
    host::WindowPlace stored;
    std::vector<SDL_Rect> displays;
    host::WindowPlace want;
  };
  // With the second display gone, x moves left to 1366 - 540 = 826, and the height of 960 is cut
  // to 740. The width stays 540, so a stored window may lose its 9 by 16 shape. A window that
  // merely sticks out is moved without resizing, as with y going from -96 to 0.
  const Case cases[] = {
      {"nothing stored: the first place", {}, two, {true, 496, 37, 374, 666, false}},
      {"fits: kept", {true, 100, 20, 405, 720, true}, two, {true, 100, 20, 405, 720, true}},
      {"on the second display: kept", {true, 2000, 50, 540, 960, false}, two, {true, 2000, 50, 540, 960, false}},
      {"the second display is gone", {true, 2000, 50, 540, 960, false}, {two[0]}, {true, 826, 0, 540, 740, false}},
      {"taller than the display now", {true, 10, 10, 540, 960, false}, {two[0]}, {true, 10, 0, 540, 740, false}},
      {"above the top edge", {true, 300, -96, 405, 720, false}, {two[0]}, {true, 300, 0, 405, 720, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::WindowPlace p = sdl::PlaceWindow(c.stored, c.displays, 9, 16);
    EXPECT_EQ(p.known, c.want.known);
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
    EXPECT_EQ(p.width, c.want.width);
    EXPECT_EQ(p.height, c.want.height);
    EXPECT_EQ(p.fullscreen, c.want.fullscreen);
  }
}

}  // namespace
