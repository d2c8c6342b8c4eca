#pragma once
// Draws filled convex shapes and textured quads with SDL's geometry rendering.
// Every shape is given in its own unit square [-0.5, 0.5]² and placed on the
// screen by an affine map; fills cut the unit square before it is placed. Edges
// get a one-pixel feather of falling alpha, which is how they look smooth.
#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "platform/engine/Math.h"

namespace sdl {

// Unit square to pixels: p' = o + x·ax + y·ay (pixels, y down).
struct Affine {
  engine::Vec2 o, ax{1, 0}, ay{0, 1};
  engine::Vec2 operator()(engine::Vec2 p) const { return {o.x + p.x * ax.x + p.y * ay.x, o.y + p.x * ax.y + p.y * ay.y}; }
};

// How much of the shape shows: horizontal from the left, vertical from the bottom,
// radial clockwise from the top; `reverse` starts from the other end.
struct Fill {
  enum class Method { Horizontal, Vertical, Radial } method = Method::Horizontal;
  float amount = 1;
  bool reverse = false;
};

enum class ShapeKind { Rect, RoundRect, Circle, Triangle, Line };

// The outline of a shape in the unit square, clockwise on screen, around (0, 0).
// Curves get `segments` points for a full turn (fewer for small shapes).
std::vector<engine::Vec2> ShapeOutline(ShapeKind kind, float aspect, float corner, float thickness, int segments = 48);
// What of a convex outline a fill keeps: triangles fanned from `hub` over
// consecutive points, closed back to the first unless `open` (a radial part).
struct Region {
  std::vector<engine::Vec2> points;
  engine::Vec2 hub;
  bool open = false;
  float Area() const;
};
Region ApplyFill(const std::vector<engine::Vec2>& outline, const Fill& fill);
// The triangles that cover a region of `n` points, as corners numbered 0 for the
// hub and 1..n for the points: an open region fans from its hub, a closed one is
// cut so that no triangle spans most of it (small ones fan from the first point).
std::vector<std::array<int, 3>> Triangles(int n, bool open);

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Painter() { Flush(); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Fills a pixel rectangle (a camera's viewport, the bars around it).
  void Clear(const SDL_Rect& rect, engine::Color color);
  // A shape in the unit square. `corner` is the roundrect's radius as a fraction of
  // the shorter side; a line is a bar along x, `thickness` high in unit-square terms.
  void Shape(ShapeKind kind, const Affine& at, engine::Color color, const Fill& fill = {}, float corner = 0.2f,
             float thickness = 0.1f);
  // A texture over the unit square (v runs down the picture), tinted by `color`.
  void Picture(SDL_Texture* texture, const Affine& at, engine::Color color, const Fill& fill = {});
  // Consecutive shapes and pictures of one texture go to SDL as one batch; this
  // sends what is waiting. Call it before changing the clip, and at the end.
  void Flush();

 private:
  void Emit(const Region& unit, const Affine& at, engine::Color color, SDL_Texture* texture, bool feather);
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
};

}  // namespace sdl
