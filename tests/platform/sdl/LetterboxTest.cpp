// The game's 9:16 frame in a window of any shape: where the box lies, how the
// pointer reaches it, and that a frame drawn into the box is the frame itself.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Pointers.h"
#include "platform/sdl/Renderer.h"

namespace {
using engine::Vec2;
using sdl::Letterbox;

struct FitCase {
  const char* name;
  int windowW, windowH, outputW, outputH;
  SDL_Rect box;
  int bars;
};

TEST(LetterboxTest, TheBoxIsTheLargestCentredOneOfTheAspect) {
  const FitCase cases[] = {
      {"exact 9:16", 540, 960, 540, 960, {0, 0, 540, 960}, 0},
      {"exact, larger", 1080, 1920, 1080, 1920, {0, 0, 1080, 1920}, 0},
      {"wide", 1600, 1000, 1600, 1000, {518, 0, 563, 1000}, 2},  // 562.5 rounds up
      {"tall", 540, 1200, 540, 1200, {0, 120, 540, 960}, 2},
      {"odd sizes", 601, 977, 601, 977, {25, 0, 550, 977}, 2},
      {"odd, tall", 333, 1001, 333, 1001, {0, 204, 333, 592}, 2},
      {"HiDPI: twice the pixels", 800, 600, 1600, 1200, {462, 0, 675, 1200}, 2},
      {"tiny", 1, 1, 1, 1, {0, 0, 1, 1}, 0},
      {"minimised (zero)", 0, 0, 0, 0, {0, 0, 1, 1}, 0},
  };
  for (const FitCase& c : cases) {
    Letterbox l = Letterbox::Fit(c.windowW, c.windowH, c.outputW, c.outputH, 9, 16);
    EXPECT_TRUE(SDL_RectEquals(&l.box, &c.box))
        << c.name << ": " << l.box.x << "," << l.box.y << " " << l.box.w << "x" << l.box.h;
    std::vector<SDL_Rect> bars = l.Bars();
    EXPECT_EQ(int(bars.size()), c.bars) << c.name;
    // Box and bars tile the output exactly.
    long area = long(l.box.w) * l.box.h;
    for (const SDL_Rect& b : bars) {
      area += long(b.w) * b.h;
      EXPECT_FALSE(SDL_HasIntersection(&b, &l.box)) << c.name;
    }
    EXPECT_EQ(area, long(std::max(c.outputW, 1)) * std::max(c.outputH, 1)) << c.name;
  }
}

struct MapCase {
  const char* name;
  Vec2 window;  // SDL window coordinates, y down
  Vec2 screen;  // the game's screen, y up
  bool inside;
};

TEST(LetterboxTest, WindowPointsMapIntoTheBoxWithYUp) {
  // A HiDPI window 800 x 600 drawn at 1600 x 1200: the box is 675 x 1200 at x 462.
  Letterbox l = Letterbox::Fit(800, 600, 1600, 1200, 9, 16);
  const MapCase cases[] = {
      {"box's top left", {231, 0}, {0, 1200}, true},
      {"box's bottom right", {568.5f, 600}, {675, 0}, true},
      {"centre", {400, 300}, {338, 600}, true},
      {"left bar", {100, 300}, {-262, 600}, false},
      {"right bar", {700, 300}, {938, 600}, false},
  };
  for (const MapCase& c : cases) {
    Vec2 s = l.FromWindow(c.window.x, c.window.y);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.name;
    EXPECT_EQ(l.Inside(s), c.inside) << c.name;
    // A touch at the same place reads the same.
    Vec2 t = l.FromTouch(c.window.x / 800, c.window.y / 600);
    EXPECT_NEAR(t.x, c.screen.x, 1e-2f) << c.name;
    EXPECT_NEAR(t.y, c.screen.y, 1e-2f) << c.name;
  }
  Vec2 edge = l.Clamp(l.FromWindow(100, 700));  // below and left of the box
  EXPECT_EQ(edge.x, 0);
  EXPECT_EQ(edge.y, 0);
}

TEST(LetterboxTest, APressOnABarPressesNothingAndADragOutStaysAtTheEdge) {
  Letterbox l = Letterbox::Fit(1600, 1000, 1600, 1000, 9, 16);  // box 563 x 1000 at x 518
  sdl::Pointers p;
  // Left button on the left bar, dragged into the box, let go there: nothing pressed.
  p.Button(l, SDL_BUTTON_LEFT, true, 100, 500);
  EXPECT_FALSE(p.fingers().Take({}).fingers[0].pressed);
  p.MouseMove(l, 700, 500);
  p.Button(l, SDL_BUTTON_LEFT, false, 700, 500);
  EXPECT_FALSE(p.fingers().Take({}).fingers[0].pressed);
  // Pressed in the box and dragged onto the right bar: held, at the box's edge.
  p.Button(l, SDL_BUTTON_LEFT, true, 700, 400);
  auto in = p.fingers().Take({}).fingers[0];
  EXPECT_TRUE(in.pressed);
  EXPECT_FLOAT_EQ(in.position.x, 182);
  EXPECT_FLOAT_EQ(in.position.y, 600);
  p.MouseMove(l, 1500, 1200);
  auto out = p.fingers().Take({}).fingers[0];
  EXPECT_TRUE(out.pressed);
  EXPECT_FLOAT_EQ(out.position.x, 563);
  EXPECT_FLOAT_EQ(out.position.y, 0);
  p.Button(l, SDL_BUTTON_LEFT, false, 1500, 1200);
  EXPECT_FALSE(p.fingers().Take({}).fingers[0].pressed);
  // A touch on a bar takes no slot: it neither moves nor lifts a finger in the box.
  p.Touch(l, SDL_FINGERDOWN, 7, 0.5f, 0.5f);  // slot 0, in the box
  p.Touch(l, SDL_FINGERDOWN, 8, 0.05f, 0.5f);  // on the bar
  p.Touch(l, SDL_FINGERMOTION, 8, 0.5f, 0.1f);
  p.Touch(l, SDL_FINGERUP, 8, 0.5f, 0.1f);
  auto touched = p.fingers().Take({});
  EXPECT_TRUE(touched.fingers[0].pressed);
  EXPECT_FALSE(touched.fingers[1].pressed);
  EXPECT_EQ(p.fingers().SlotOf(8, false), -1);
  // The right button pins nothing on a bar, and pins a finger in the box.
  const int pin = sdl::Fingers::kSlots - 1;
  p.Button(l, SDL_BUTTON_RIGHT, true, 1590, 500);
  EXPECT_FALSE(p.fingers().Take({}).fingers[pin].pressed);
  p.Button(l, SDL_BUTTON_RIGHT, false, 800, 500);
  p.Button(l, SDL_BUTTON_RIGHT, true, 800, 500);
  EXPECT_TRUE(p.fingers().Take({}).fingers[pin].pressed);
}

// A frame drawn into the box of a wider window equals the same frame drawn on a
// target of the box's size, in the box, whole or in part; the bars stay black.
TEST(LetterboxTest, AFrameDrawnIntoTheBoxIsTheFrameAtTheBoxsSize) {
  const int kW = 90, kH = 160;
  Letterbox l = Letterbox::Fit(300, 160, 300, 160, 9, 16);
  ASSERT_EQ(l.box.w, kW);
  ASSERT_EQ(l.box.x, 105);
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 300, 160, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* alone = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(window, nullptr, SDL_MapRGBA(window->format, 200, 10, 10, 255));  // not black: bars must be painted
  SDL_Renderer* boxed = SDL_CreateSoftwareRenderer(window);
  SDL_Renderer* plain = SDL_CreateSoftwareRenderer(alone);
  {
    sdl::Renderer inBox(boxed, TM_SOURCE_DIR "/tests/fixtures"), atSize(plain, TM_SOURCE_DIR "/tests/fixtures");
    auto frame = [&](int t) {
      engine::DrawList list;
      list.Clear({0, 0, float(kW), float(kH)}, {0.2f, 0.3f, 0.5f, 1});
      engine::DrawCommand d;
      d.kind = engine::DrawCommand::Kind::Sprite;
      d.clip = {0, 0, float(kW), float(kH)};
      d.color = {1, 0.8f, 0.2f, 1};
      d.local = {-0.5f, -0.5f, 1, 1};
      d.toScreen = {30, 0, 0, 30, 20.0f + 9 * t, 40.0f + 7 * t};  // runs off the right edge late on
      d.sprite.shape = engine::Sprite::Shape::Circle;
      list.commands.push_back(d);
      d.kind = engine::DrawCommand::Kind::Text;
      d.text = "box";
      d.fontPixels = 14;
      d.local = {4, 130, 80, 20};
      d.toScreen = {};
      list.commands.push_back(d);
      return list;
    };
    for (int t = 0; t < 9; ++t) {
      engine::DrawList list = frame(t);
      SDL_RenderSetViewport(boxed, &l.box);
      inBox.DrawChanges({&list}, kW, kH, true);
      if (t == 0) {
        SDL_RenderSetViewport(boxed, nullptr);
        SDL_SetRenderDrawColor(boxed, 0, 0, 0, 255);
        std::vector<SDL_Rect> bars = l.Bars();
        SDL_RenderFillRects(boxed, bars.data(), int(bars.size()));
      }
      atSize.Draw(list, kW, kH);
      SDL_RenderPresent(boxed);
      SDL_RenderPresent(plain);
      std::string diff;
      for (int y = 0; y < kH && diff.empty(); ++y) {
        auto* a = static_cast<Uint8*>(window->pixels) + y * window->pitch + 4 * l.box.x;
        auto* b = static_cast<Uint8*>(alone->pixels) + y * alone->pitch;
        for (int x = 0; x < kW && diff.empty(); ++x)
          if (std::memcmp(a + 4 * x, b + 4 * x, 4) != 0) diff = std::to_string(x) + "," + std::to_string(y);
        auto* row = static_cast<Uint8*>(window->pixels) + y * window->pitch;
        for (int x : {0, l.box.x - 1, l.box.x + kW, 299})
          if (row[4 * x] != 0 || row[4 * x + 1] != 0 || row[4 * x + 2] != 0) diff = "bar at " + std::to_string(x);
      }
      EXPECT_EQ(diff, "") << "frame " << t;
    }
  }
  SDL_DestroyRenderer(boxed);
  SDL_DestroyRenderer(plain);
  SDL_FreeSurface(window);
  SDL_FreeSurface(alone);
}

}  // namespace
