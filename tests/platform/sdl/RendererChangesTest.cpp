// Drawing only what changed: a sequence of frames drawn that way onto one kept
// surface must match, pixel for pixel, each frame drawn whole on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Renderer.h"

namespace {
using namespace engine;

constexpr int kW = 240, kH = 200;
const Rect kScreen{0, 0, kW, kH};

// A target surface with its software renderer.
struct Target {
  Target() : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)),
             sdl(SDL_CreateSoftwareRenderer(surface)),
             renderer(sdl, TM_SOURCE_DIR "/tests/fixtures") {}
  ~Target() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  sdl::Renderer renderer;
};

// Scale `size`, turn by `degrees`, place the centre at `at` (pixels, y up).
Xform2 Place(Vec2 at, float degrees = 0, Vec2 size = {1, 1}) {
  float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
  return {c * size.x, s * size.x, -s * size.y, c * size.y, at.x, at.y};
}

DrawCommand Shape(Sprite::Shape shape, Xform2 at, Color color, Rect clip = kScreen) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Sprite;
  d.clip = clip;
  d.color = color;
  d.local = {-0.5f, -0.5f, 1, 1};
  d.toScreen = at;
  d.sprite.shape = shape;
  return d;
}

DrawCommand Picture(const std::string& png, Xform2 at, Color color) {
  DrawCommand d = Shape(Sprite::Shape::Rect, at, color);
  d.sprite.png.name = png;
  return d;
}

DrawCommand Glyph(const std::string& glyph, Xform2 at, Color color) {
  DrawCommand d = Shape(Sprite::Shape::Rect, at, color);
  d.sprite.glyph = glyph;
  return d;
}

DrawCommand Label(const std::string& text, Rect box, Text::Alignment align, Color color = {1, 1, 1, 1}) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Text;
  d.clip = kScreen;
  d.color = color;
  d.local = box;
  d.text = text;
  d.fontPixels = 16;
  d.alignment = align;
  return d;
}

// Frame `t` of a little scene in which something else happens every frame or two.
DrawList Frame(int t) {
  DrawList list;
  Rect view{20, 10, 150, 170};  // a camera's viewport
  list.Clear(kScreen, {0.1f, 0.1f, 0.2f, 1});
  list.Clear(view, t < 11 ? Color{0.2f, 0.3f, 0.3f, 1} : Color{0.3f, 0.2f, 0.3f, 1});
  auto& c = list.commands;
  // Moving by fractions of a pixel, partly out of the viewport.
  c.push_back(Shape(Sprite::Shape::Circle, Place({30 + 7.3f * (t / 2), 60}, 0, {40, 40}), {1, 0.4f, 0.2f, 1}, view));
  // Turning.
  c.push_back(Shape(Sprite::Shape::Triangle, Place({120, 140}, 17.0f * (t / 3), {50, 30}), {0.3f, 0.9f, 0.4f, 0.8f}, view));
  c.push_back(Glyph("\u2b50", Place({60, 130}, 11.0f * (t / 4), {36, 36}), {1, 1, 1, 1}));
  // Recoloured once; then a radial fill growing.
  DrawCommand round = Shape(Sprite::Shape::RoundRect, Place({200, 50}, 0, {60, 40}), t < 4 ? Color{0.9f, 0.9f, 0.2f, 1}
                                                                                              : Color{0.2f, 0.6f, 0.9f, 1});
  if (t >= 12) {
    round.fillMethod = Image::FillMethod::Radial;
    round.fillAmount = 0.06f * t;
  }
  c.push_back(round);
  // Gone after frame 5.
  if (t <= 5) c.push_back(Shape(Sprite::Shape::Line, Place({120, 100}, 30, {200, 20}), {1, 1, 1, 0.7f}));
  // A stretched picture sliding under a translucent square.
  c.push_back(Picture("halves.png", Place({150 + 2.5f * (t / 3), 120}, 0, {48, 48}), {1, 1, 1, 1}));
  c.push_back(Shape(Sprite::Shape::Rect, Place({160, 110}, 0, {50, 50}), {0.2f, 0.2f, 1, 0.5f}));
  // Texts: one changing, one at times wider than its box, one still.
  c.push_back(Label("count " + std::to_string(t / 2), {150, 170, 80, 24}, Text::Alignment::MiddleRight));
  c.push_back(Label(t % 5 == 1 ? "a long line that overflows" : "short", {10, 5, 40, 20}, Text::Alignment::LowerCenter,
                    {1, 0.8f, 0.8f, 1}));
  c.push_back(Label("still", {180, 150, 50, 20}, Text::Alignment::UpperLeft));
  DrawCommand turning = Label("turn", {-30, -10, 60, 20}, Text::Alignment::MiddleCenter);
  turning.toScreen = Place({200, 100}, 25.0f * (t / 4), {t >= 14 ? -1.0f : 1.0f, 1});  // mirrored at the end
  c.push_back(turning);
  // A popup appearing, fading, then gone.
  if (t >= 7 && t <= 10) c.push_back(Shape(Sprite::Shape::RoundRect, Place({100, 90}, 0, {90, 60}), {1, 1, 1, 0.2f * (t - 6)}));
  return list;
}

// The first differing pixel, or "" when the two surfaces are the same.
std::string Difference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < kH; ++y) {
    auto* pa = static_cast<Uint8*>(a->pixels) + y * a->pitch;
    auto* pb = static_cast<Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(pa, pb, kW * 4) == 0) continue;
    for (int x = 0; x < kW; ++x)
      if (std::memcmp(pa + 4 * x, pb + 4 * x, 4) != 0)
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(pa[4 * x]) + " vs " +
               std::to_string(pb[4 * x]);
  }
  return "";
}

double Share(const std::vector<SDL_Rect>& rects) {
  double a = 0;
  for (const SDL_Rect& r : rects) a += double(r.w) * r.h;
  return a / (kW * kH);
}

TEST(RendererChangesTest, DrawingOnlyWhatChangedMatchesWholeFrames) {
  Target kept, whole;
  int partial = 0;
  for (int t = 0; t < 18; ++t) {
    DrawList list = Frame(t);
    kept.renderer.SetShake(t == 15 ? Vec2{2.5f, -1} : Vec2{});
    whole.renderer.SetShake(t == 15 ? Vec2{2.5f, -1} : Vec2{});
    const std::vector<SDL_Rect>& drawn = kept.renderer.DrawChanges({&list}, kW, kH, true);
    if (!drawn.empty() && Share(drawn) < 1) ++partial;
    whole.renderer.Draw(list, kW, kH);
    SDL_RenderPresent(kept.sdl);
    SDL_RenderPresent(whole.sdl);
    EXPECT_EQ(Difference(kept.surface, whole.surface), "") << "frame " << t;
  }
  EXPECT_GE(partial, 7);  // many frames really were drawn in part
}

TEST(RendererChangesTest, AnUnchangedFrameDrawsNothingAndAChangeDrawsLittle) {
  Target target;
  DrawList list = Frame(0), overlay;
  overlay.commands.push_back(Label("note", {10, 100, 100, 20}, Text::Alignment::UpperLeft));
  EXPECT_EQ(Share(target.renderer.DrawChanges({&list, &overlay}, kW, kH, true)), 1);
  EXPECT_TRUE(target.renderer.DrawChanges({&list, &overlay}, kW, kH, true).empty());
  DrawList same = Frame(0);  // equal commands built again
  EXPECT_TRUE(target.renderer.DrawChanges({&same, &overlay}, kW, kH, true).empty());
  // The note gone: only where it was.
  const auto& gone = target.renderer.DrawChanges({&same}, kW, kH, true);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_LT(Share(gone), 0.1);
  // A dot slipped in early in the list, then taken out: only where it is, the
  // commands after it still matched.
  DrawCommand dot = Shape(Sprite::Shape::Circle, Place({200, 20}, 0, {6, 6}), {1, 1, 1, 1});
  same.commands.insert(same.commands.begin() + 2, dot);
  std::vector<SDL_Rect> in = target.renderer.DrawChanges({&same}, kW, kH, true);
  ASSERT_EQ(in.size(), 1u);
  SDL_Rect at = target.renderer.Bounds(dot);
  EXPECT_TRUE(SDL_RectEquals(&in[0], &at));
  same.commands.erase(same.commands.begin() + 2);
  std::vector<SDL_Rect> out = target.renderer.DrawChanges({&same}, kW, kH, true);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&out[0], &at));
  // Another size, a lost target or a target that keeps nothing: drawn whole.
  EXPECT_DOUBLE_EQ(Share(target.renderer.DrawChanges({&same}, kW, kH - 1, true)), 1.0 * (kH - 1) / kH);
  target.renderer.Forget();
  EXPECT_DOUBLE_EQ(Share(target.renderer.DrawChanges({&same}, kW, kH - 1, true)), 1.0 * (kH - 1) / kH);
  DrawList next = Frame(1);
  EXPECT_DOUBLE_EQ(Share(target.renderer.DrawChanges({&next}, kW, kH - 1, false)), 1.0 * (kH - 1) / kH);
}

// A panel put in on top of an unchanged frame is drawn over the kept pixels alone,
// and the frame again where something after it (a translucent banner, a text over
// the banner's edge) lies over the panel: the result is the whole frame's.
TEST(RendererChangesTest, APanelPutInOnTopIsDrawnOverTheKeptPixels) {
  auto frame = [](bool panel, bool banner) {
    DrawList list = Frame(3);
    if (panel) {
      list.commands.push_back(Shape(Sprite::Shape::Rect, Place({120, 100}, 0, {240, 200}), {0.05f, 0.05f, 0.1f, 0.6f}));
      list.commands.push_back(Shape(Sprite::Shape::RoundRect, Place({120, 110}, 0, {150, 90}), {0.99f, 0.97f, 0.92f, 1}));
      list.commands.push_back(Label("Hint", {60, 120, 120, 30}, Text::Alignment::MiddleCenter, {0.2f, 0.2f, 0.3f, 1}));
    }
    if (banner) {
      list.commands.push_back(Shape(Sprite::Shape::Rect, Place({120, 15}, 0, {240, 30}), {0.9f, 0.9f, 1, 0.7f}));
      list.commands.push_back(Label("a banner", {70, 15, 100, 20}, Text::Alignment::MiddleCenter, {0, 0, 0, 1}));
    }
    return list;
  };
  for (bool banner : {false, true}) {
    SCOPED_TRACE(banner ? "under a banner" : "on top of everything");
    Target kept, whole;
    DrawList before = frame(false, banner), after = frame(true, banner);
    kept.renderer.DrawChanges({&before}, kW, kH, true);
    std::vector<SDL_Rect> drawn = kept.renderer.DrawChanges({&after}, kW, kH, true);
    whole.renderer.Draw(after, kW, kH);
    SDL_RenderPresent(kept.sdl);
    SDL_RenderPresent(whole.sdl);
    EXPECT_EQ(Difference(kept.surface, whole.surface), "");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(Share(drawn), 1) << "the panel covers the screen";
  }
}

// A sprite with copies at points of its frame (a scratch layer), the copies
// spread over a diagonal and doubling back over each other.
DrawCommand Copied(Sprite::Shape shape, Xform2 at, Color color, size_t count, Vec2 axes = {1, 1}) {
  DrawCommand d = Shape(shape, at, color);
  auto points = std::make_shared<std::vector<Vec2>>();
  for (size_t i = 1; i <= count; ++i) points->push_back({0.31f * float(i % 13), 0.23f * float(i % 9) - 0.6f});
  d.copies = points;
  d.copyCount = count;
  d.copyAxes = axes;
  return d;
}

// The same copies as commands of their own, drawn one by one.
std::vector<DrawCommand> OneByOne(const DrawCommand& c) {
  std::vector<DrawCommand> out;
  for (size_t k = 0; k <= c.copyCount; ++k) {
    DrawCommand one = c;
    one.copies = nullptr;
    one.copyCount = 0;
    if (k > 0) {
      Vec2 p = (*c.copies)[k - 1];
      one.local = {c.local.x + p.x * c.copyAxes.x, c.local.y + p.y * c.copyAxes.y, c.local.width, c.local.height};
    }
    out.push_back(one);
  }
  return out;
}

// The largest difference of any channel between the two surfaces.
int Largest(SDL_Surface* a, SDL_Surface* b) {
  int most = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW * 4; ++x)
      most = std::max(most, std::abs(int(static_cast<Uint8*>(a->pixels)[y * a->pitch + x]) -
                                     int(static_cast<Uint8*>(b->pixels)[y * b->pitch + x])));
  return most;
}

// A layer of copies is drawn once into a kept texture and composited; it looks
// as the copies drawn one by one would, to a few levels of 8-bit rounding, also
// when drawn in part as copies are added, and when it outgrows its texture.
TEST(RendererChangesTest, ALayerOfCopiesLooksLikeEachCopyDrawn) {
  struct Case {
    const char* name;
    DrawCommand layer;
  };
  const Case cases[] = {
      {"opaque circles", Copied(Sprite::Shape::Circle, Place({40, 120}, 0, {30, 30}), {0.6f, 0.8f, 1, 1}, 40)},
      {"translucent, overlapping", Copied(Sprite::Shape::Circle, Place({40, 120}, 0, {30, 30}), {1, 0.5f, 0.2f, 0.5f}, 40)},
      {"turned roundrects, mirrored", Copied(Sprite::Shape::RoundRect, Place({60, 100}, 33, {24, 16}), {0.9f, 0.9f, 0.3f, 1},
                                             30, {-1, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target kept, direct;
    DrawList background;
    background.Clear(kScreen, {0.2f, 0.25f, 0.3f, 1});
    background.commands.push_back(Shape(Sprite::Shape::Rect, Place({120, 100}, 0, {120, 60}), {0.1f, 0.6f, 0.2f, 1}));
    // Copies arrive a few at a time, as a finger rubs.
    for (size_t count = 1; count <= c.layer.copyCount; count += 7) {
      DrawList layered = background, separate = background;
      DrawCommand now = c.layer;
      now.copyCount = count;
      layered.commands.push_back(now);
      for (const DrawCommand& one : OneByOne(now)) separate.commands.push_back(one);
      kept.renderer.DrawChanges({&layered}, kW, kH, true);
      direct.renderer.Draw(separate, kW, kH);
      SDL_RenderPresent(kept.sdl);
      SDL_RenderPresent(direct.sdl);
      EXPECT_LE(Largest(kept.surface, direct.surface), 8) << count << " copies";
    }
  }
}

// A card (an opaque face and what lies on it) is drawn once into a kept picture
// and copied from then on: it looks as drawn command by command, when it first
// shows, when it is copied again over a changed background, when a command of it
// changes, and when only part of it is drawn again (to a few levels: SDL's
// blending rounds differently from one pixel format to another).
TEST(RendererChangesTest, ABakedCardLooksLikeItsCommandsDrawnDirectly) {
  const Handle card = Handle::FromBits(77);
  auto onCard = [&](DrawCommand d) {
    d.card = card;
    return d;
  };
  auto frame = [&](int t, bool baked) {
    DrawList list = Frame(t < 3 ? 0 : 5);  // the background changes under the card
    std::vector<DrawCommand> cardCommands = {
        Shape(Sprite::Shape::RoundRect, Place({120, 100}, 0, {180, 140}), {0.99f, 0.97f, 0.92f, 1}),
        Label(t < 5 ? "Cleared!" : "Again", {50, 135, 140, 24}, Text::Alignment::MiddleCenter, {0.2f, 0.2f, 0.3f, 1}),
        Shape(Sprite::Shape::RoundRect, Place({90, 70}, 0, {60, 30}), {0.3f, 0.5f, 0.85f, 1}),
        Label("next", {65, 60, 50, 20}, Text::Alignment::MiddleCenter),
        Glyph("\u2b50", Place({160, 95}, 0, {30, 30}), {1, 0.8f, 0.2f, 0.9f}),
        Shape(Sprite::Shape::Circle, Place({150, 70}, 0, {20, 20}), {1, 0.3f, 0.3f, 0.5f}),
    };
    cardCommands[0].sprite.corner = 0.15f;
    cardCommands[0].source = card;  // the face is the card's own image
    for (DrawCommand& d : cardCommands) list.commands.push_back(baked ? onCard(d) : d);
    return list;
  };
  Target kept, direct;
  for (int t = 0; t < 7; ++t) {
    SCOPED_TRACE(t);
    DrawList baked = frame(t, true), plain = frame(t, false);
    if (t == 6) kept.renderer.Forget();
    kept.renderer.DrawChanges({&baked}, kW, kH, true);
    direct.renderer.Draw(plain, kW, kH);
    SDL_RenderPresent(kept.sdl);
    SDL_RenderPresent(direct.sdl);
    EXPECT_LE(Largest(kept.surface, direct.surface), 4);
  }
}

struct BoundsCase {
  const char* name;
  DrawCommand command;
};

TEST(RendererChangesTest, BoundsCoverEveryPixelDrawn) {
  Rect corner{0, 0, 60, 50};
  DrawCommand wideText = Label("a line much wider than its box", {100, 100, 20, 10}, Text::Alignment::MiddleCenter);
  DrawCommand tallText = Label("one two three four five six", {100, 100, 50, 10}, Text::Alignment::UpperLeft);
  DrawCommand turnedText = Label("turned", {-40, -10, 80, 20}, Text::Alignment::MiddleLeft);
  turnedText.toScreen = Place({120, 100}, 70, {1.5f, 1.5f});
  const BoundsCase cases[] = {
      {"feathered circle", Shape(Sprite::Shape::Circle, Place({100.5f, 80.3f}, 0, {31, 31}), {1, 1, 1, 1})},
      {"turned rect", Shape(Sprite::Shape::Rect, Place({120, 100}, 37, {80, 10}), {1, 0, 0, 1})},
      {"clipped", Shape(Sprite::Shape::Rect, Place({50, 40}, 0, {60, 60}), {1, 1, 0, 1}, corner)},
      {"glyph", Glyph("\u2b50", Place({100, 100}, 20, {40, 40}), {1, 1, 1, 1})},
      {"text wider than its box", wideText},
      {"text taller than its box", tallText},
      {"turned and scaled text", turnedText},
      {"a layer of copies", Copied(Sprite::Shape::Circle, Place({60, 100}, 20, {20, 20}), {1, 1, 1, 1}, 30)},
  };
  for (const BoundsCase& c : cases) {
    Target target;
    DrawList list;
    list.commands.push_back(c.command);
    target.renderer.Draw(list, kW, kH);
    SDL_RenderPresent(target.sdl);
    SDL_Rect b = target.renderer.Bounds(c.command);
    int lit = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        auto* p = static_cast<Uint8*>(target.surface->pixels) + y * target.surface->pitch + 4 * x;
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
        ++lit;
        SDL_Point at{x, y};
        EXPECT_TRUE(SDL_PointInRect(&at, &b)) << c.name << " draws (" << x << ", " << y << ") outside " << b.x << " "
                                              << b.y << " " << b.w << " " << b.h;
        if (!SDL_PointInRect(&at, &b)) break;
      }
    EXPECT_GT(lit, 0) << c.name;
  }
}

}  // namespace
