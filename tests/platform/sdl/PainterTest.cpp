// The painter: what part of a shape each fill keeps, and what lands on the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Painter.h"

namespace {
using namespace sdl;
using engine::Vec2;

struct FillCase {
  ShapeKind kind;
  Fill fill;
  float area;  // of the unit square's shape
};

TEST(PainterTest, FillsKeepTheirShareOfTheShape) {
  // The unit circle has diameter 1, so its area is pi / 4, about 0.785, and a half fill should
  // keep about 0.393.
  const float circle = 3.14159265f / 4;
  // Amounts outside 0 to 1 are part of the contract: 1.5 must act as a full fill and -1 as an
  // empty one, leaving an area of 0.
  const FillCase cases[] = {
      {ShapeKind::Rect, {Fill::Method::Horizontal, 0.3f, false}, 0.3f},
      {ShapeKind::Rect, {Fill::Method::Vertical, 0.75f, true}, 0.75f},
      {ShapeKind::Rect, {Fill::Method::Radial, 0.25f, false}, 0.25f},
      {ShapeKind::Rect, {Fill::Method::Radial, 0.8f, true}, 0.8f},
      {ShapeKind::Circle, {Fill::Method::Radial, 0.5f, false}, circle / 2},
      {ShapeKind::Circle, {Fill::Method::Horizontal, 0.5f, false}, circle / 2},
      {ShapeKind::Rect, {Fill::Method::Horizontal, 1.5f, false}, 1},
      {ShapeKind::Rect, {Fill::Method::Radial, -1, false}, 0},
  };
  for (const FillCase& c : cases) {
    auto outline = ShapeOutline(c.kind, 1, 0.2f, 0.1f);
    // The tolerance leaves room for a round outline being made of straight segments, whose area
    // falls a little short of the true circle.
    EXPECT_NEAR(ApplyFill(outline, c.fill).Area(), c.area, 0.01f) << int(c.kind) << " " << c.fill.amount;
  }
}

TEST(PainterTest, DirectionalFillsStartAtTheirEdge) {
  // The outline is centred on the origin and spans -0.5 to 0.5. A quarter from the left therefore
  // ends at -0.5 + 0.25 = -0.25, and the reversed one begins at 0.5 - 0.25 = 0.25. The 1e-5
  // absorbs float rounding.
  auto rect = ShapeOutline(ShapeKind::Rect, 1, 0, 0);
  for (Vec2 p : ApplyFill(rect, {Fill::Method::Horizontal, 0.25f, false}).points) EXPECT_LE(p.x, -0.25f + 1e-5f);
  for (Vec2 p : ApplyFill(rect, {Fill::Method::Horizontal, 0.25f, true}).points) EXPECT_GE(p.x, 0.25f - 1e-5f);
  // Vertical fills rise from the bottom of the screen (y grows downwards).
  for (Vec2 p : ApplyFill(rect, {Fill::Method::Vertical, 0.25f, false}).points) EXPECT_GE(p.y, 0.25f - 1e-5f);
}

// The triangles cover a closed region exactly once, none spans most of a large
// one (the software renderer pays for each triangle's bounding box), and no two in
// a row share an edge.
TEST(PainterTest, ClosedRegionsAreCutIntoNarrowTriangles) {
  struct Case {
    const char* name;
    Region region;
    float widest;  // the largest share of the region one triangle may take
  };
  auto closed = [](ShapeKind kind, int segments, Fill fill = {}) {
    return ApplyFill(ShapeOutline(kind, 1.6f, 0.3f, 0.1f, segments), fill);
  };
  const Case cases[] = {
      {"rect", closed(ShapeKind::Rect, 48), 0.5f},
      {"circle 12", closed(ShapeKind::Circle, 12), 0.3f},
      {"circle 64", closed(ShapeKind::Circle, 64), 0.1f},
      {"roundrect 48", closed(ShapeKind::RoundRect, 48), 0.25f},
      {"half circle", closed(ShapeKind::Circle, 64, {Fill::Method::Horizontal, 0.5f, false}), 0.2f},
      {"roundrect cut low", closed(ShapeKind::RoundRect, 32, {Fill::Method::Vertical, 0.3f, false}), 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& p = c.region.points;
    // Triangle indices count the hub as corner 0, so outline point p[0] is corner 1.
    auto corner = [&](int i) { return i == 0 ? c.region.hub : p[i - 1]; };
    float total = 0, widest = 0;
    // The cut is made from the number of points alone, without their positions, so one pattern has
    // to suit every outline of that size.
    auto triangles = Triangles(int(p.size()), false);
    for (size_t k = 0; k < triangles.size(); ++k) {
      const auto& t = triangles[k];
      Vec2 a = corner(t[0]), b = corner(t[1]), d = corner(t[2]);
      // Half the cross product of two sides. Taking the absolute value makes winding irrelevant
      // and keeps overlapping triangles from cancelling out: an overlap pushes the total above the
      // region's area, a gap leaves it below.
      float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
      total += area;
      widest = std::max(widest, area);
      // Small outlines are exempt because they leave no choice: a quad cut into two triangles
      // always shares its diagonal.
      if (k > 0 && p.size() > 5) {
        int shared = 0;
        // Two corner indices in common mean a shared edge; a single one is just a touching corner.
        for (int i : triangles[k - 1]) shared += std::count(t.begin(), t.end(), i);
        EXPECT_LE(shared, 1) << "triangle " << k;
      }
    }
    EXPECT_NEAR(total, c.region.Area(), 1e-4f);
    EXPECT_LE(widest, c.widest * total);
  }
}

// Gives each test its own 64 by 64 surface in memory, so results can be read back without a
// window.
class PainterPixels : public ::testing::Test {
 protected:
  PainterPixels() {
    // RGBA32 fixes the byte order as r, g, b, a on any machine, which At relies on.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~PainterPixels() override {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color At(int x, int y) {
    // Rows are stepped by pitch, in bytes, since a row may be padded beyond 64 * 4. Nothing checks
    // the range: x and y must lie within 0 to 63.
    auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

TEST_F(PainterPixels, ARedSquareCoversItsPixelsAndNothingElse) {
  Painter paint(renderer);
  paint.Clear({0, 0, 64, 64}, {0, 0, 0, 1});
  // Centre (32, 32) with sides of 16 covers 24 to 40 both ways, so 25 and 38 fall inside while 20
  // and 44 fall outside.
  paint.Shape(ShapeKind::Rect, Affine{{32, 32}, {16, 0}, {0, 16}}, {1, 0, 0, 1});
  paint.Flush();
  SDL_RenderPresent(renderer);
  EXPECT_EQ(At(32, 32).r, 255);
  EXPECT_EQ(At(25, 25).r, 255);
  EXPECT_EQ(At(38, 38).r, 255);
  EXPECT_EQ(At(20, 32).r, 0);
  EXPECT_EQ(At(44, 32).r, 0);
}

TEST_F(PainterPixels, AlphaZeroDrawsNothingAndHalfAlphaBlends) {
  Painter paint(renderer);
  paint.Clear({0, 0, 64, 64}, {0, 0, 1, 1});
  paint.Shape(ShapeKind::Circle, Affine{{32, 32}, {40, 0}, {0, 40}}, {1, 0, 0, 0});
  paint.Flush();
  SDL_RenderPresent(renderer);
  EXPECT_EQ(At(32, 32).r, 0);
  EXPECT_EQ(At(32, 32).b, 255);
  // Drawn over the blue left by the first half, with no new clear: 255 * 0.5 gives about 128 red
  // and leaves about 127 blue.
  paint.Shape(ShapeKind::Rect, Affine{{32, 32}, {40, 0}, {0, 40}}, {1, 0, 0, 0.5f});
  paint.Flush();
  SDL_RenderPresent(renderer);
  EXPECT_NEAR(At(32, 32).r, 128, 2);
  EXPECT_NEAR(At(32, 32).b, 127, 2);
}

}  // namespace
