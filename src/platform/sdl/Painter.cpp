#include "platform/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sdl {
using engine::Vec2;

namespace {
constexpr float kPi = 3.14159265358979f;

SDL_Color ToSdl(engine::Color c) {
  auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Keeps the part of a convex polygon where dot(p, n) <= d.
std::vector<Vec2> ClipHalf(const std::vector<Vec2>& poly, Vec2 n, float d) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    float da = a.x * n.x + a.y * n.y - d, db = b.x * n.x + b.y * n.y - d;
    if (da <= 0) out.push_back(a);
    if ((da < 0) != (db < 0) && da != db) {
      float t = da / (da - db);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

// Where the ray from (0, 0) at `angle` leaves a convex polygon around the origin.
Vec2 RayExit(const std::vector<Vec2>& poly, float angle) {
  Vec2 dir{std::sin(angle), -std::cos(angle)};  // 0 = up on screen, clockwise
  float best = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    Vec2 e{b.x - a.x, b.y - a.y};
    float den = dir.x * e.y - dir.y * e.x;
    if (std::fabs(den) < 1e-9f) continue;
    float t = (a.x * e.y - a.y * e.x) / den;
    float u = (a.x * dir.y - a.y * dir.x) / den;
    if (t > 0 && u >= -1e-6f && u <= 1 + 1e-6f) best = std::max(best, t);
  }
  return {dir.x * best, dir.y * best};
}
}  // namespace

std::vector<Vec2> ShapeOutline(ShapeKind kind, float aspect, float corner, float thickness, int segments) {
  segments = std::max(8, segments / 4 * 4);
  std::vector<Vec2> p;
  switch (kind) {
    case ShapeKind::Rect: return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    case ShapeKind::Line: {
      float h = std::clamp(thickness, 0.0f, 1.0f) / 2;
      return {{-0.5f, -h}, {0.5f, -h}, {0.5f, h}, {-0.5f, h}};
    }
    case ShapeKind::Triangle: return {{0, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    case ShapeKind::Circle:
      for (int i = 0; i < segments; ++i)
        p.push_back({0.5f * std::sin(i * 2 * kPi / segments), -0.5f * std::cos(i * 2 * kPi / segments)});
      return p;
    case ShapeKind::RoundRect: {
      // The radius is a fraction of the shorter side; in unit terms it differs per axis.
      float a = aspect > 0 ? aspect : 1;  // width / height
      float r = std::clamp(corner, 0.0f, 0.5f);
      float rx = a >= 1 ? r / a : r, ry = a >= 1 ? r : r * a;
      Vec2 centres[4] = {{0.5f - rx, -0.5f + ry}, {0.5f - rx, 0.5f - ry}, {-0.5f + rx, 0.5f - ry}, {-0.5f + rx, -0.5f + ry}};
      int steps = segments / 4;
      for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
          float t = (c * steps + i) * kPi / (2 * steps) - kPi / 2;  // from straight up, clockwise on screen
          p.push_back({centres[c].x + rx * std::cos(t), centres[c].y + ry * std::sin(t)});
        }
      return p;
    }
  }
  return p;
}

namespace {
Vec2 Mean(const std::vector<Vec2>& p) {
  Vec2 m{0, 0};
  for (Vec2 v : p) m = {m.x + v.x / p.size(), m.y + v.y / p.size()};
  return m;
}

// Clockwise from straight up on screen (y down), in [0, 2π).
float Bearing(Vec2 p) {
  float a = std::atan2(p.x, -p.y);
  return a < 0 ? a + 2 * kPi : a;
}

// The part of a star-shaped outline swept from straight up through `sweep`
// radians (clockwise, or counter-clockwise when reversed): the two cut points
// and every corner between them, in sweep order.
Region Pie(const std::vector<Vec2>& outline, float sweep, bool reverse) {
  Region r;
  r.open = true;
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 v : outline) {
    float b = Bearing(v);
    float along = reverse ? (b == 0 ? 0 : 2 * kPi - b) : b;
    if (along > 0 && along < sweep) corners.push_back({along, v});
  }
  std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  r.points.push_back(RayExit(outline, 0));
  for (const auto& c : corners) r.points.push_back(c.second);
  r.points.push_back(RayExit(outline, reverse ? -sweep : sweep));
  return r;
}
}  // namespace

float Region::Area() const {
  float a = 0;
  size_t n = points.size();
  for (size_t i = 0; i + 1 < n + (open ? 0 : 1); ++i) {
    Vec2 u{points[i].x - hub.x, points[i].y - hub.y}, v{points[(i + 1) % n].x - hub.x, points[(i + 1) % n].y - hub.y};
    a += std::fabs(u.x * v.y - v.x * u.y) / 2;
  }
  return a;
}

Region ApplyFill(const std::vector<Vec2>& outline, const Fill& fill) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  Region r;
  if (amount <= 0) return r;
  if (amount >= 1) r.points = outline;
  else if (fill.method == Fill::Method::Radial) return Pie(outline, amount * 2 * kPi, fill.reverse);
  else if (fill.method == Fill::Method::Horizontal)
    r.points = fill.reverse ? ClipHalf(outline, {-1, 0}, amount - 0.5f) : ClipHalf(outline, {1, 0}, amount - 0.5f);
  else  // vertical, from the bottom of the screen (y down)
    r.points = fill.reverse ? ClipHalf(outline, {0, 1}, amount - 0.5f) : ClipHalf(outline, {0, -1}, amount - 0.5f);
  r.hub = r.points.empty() ? Vec2{} : Mean(r.points);
  return r;
}

std::vector<std::array<int, 3>> Triangles(int n, bool open) {
  std::vector<std::array<int, 3>> out;
  if (open) {
    for (int i = 0; i + 1 < n; ++i) out.push_back({0, 1 + i, 2 + i});
  } else if (n <= 5) {
    // A small region fans from its first corner. Fanned from a middle hub, SDL's
    // software renderer maps a picture's halves unevenly and takes pairs of a
    // turned square's triangles for upright rectangles (two squares, not one).
    for (int i = 1; i + 1 < n; ++i) out.push_back({1, 1 + i, 2 + i});
  } else {
    // A larger one zig-zags across (0, 1, n-1, 2, n-2, ...), so no triangle spans
    // most of it: the software renderer blends a temporary surface the size of
    // each triangle's bounding box. Every other triangle first, then the rest, so
    // no two in a row share an edge (SDL tests each such pair as a rectangle).
    auto at = [n](int k) { return 1 + (k % 2 ? (k + 1) / 2 : (k ? n - k / 2 : 0)); };
    for (int start : {0, 1})
      for (int k = start; k + 2 < n; k += 2) out.push_back({at(k), at(k + 1), at(k + 2)});
  }
  return out;
}

void Painter::Flush() {
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void Painter::Clear(const SDL_Rect& rect, engine::Color color) {
  Flush();
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Shape(ShapeKind kind, const Affine& at, engine::Color color, const Fill& fill, float corner,
                    float thickness) {
  if (color.a <= 0) return;
  float w = std::hypot(at.ax.x, at.ax.y), h = std::hypot(at.ay.x, at.ay.y);
  // About one point per three pixels of a circle's rim, between 12 and 64.
  float rim = kind == ShapeKind::RoundRect ? 2 * kPi * std::min(w, h) * std::clamp(corner, 0.0f, 0.5f) : kPi * std::min(w, h);
  int segments = std::clamp(int(rim / 3), 12, 64);
  auto outline = ShapeOutline(kind, h > 0 ? w / h : 1, corner, thickness, segments);
  Emit(ApplyFill(outline, fill), at, color, nullptr, true);
}

void Painter::Picture(SDL_Texture* texture, const Affine& at, engine::Color color, const Fill& fill) {
  if (!texture || color.a <= 0) return;
  auto outline = ShapeOutline(ShapeKind::Rect, 1, 0, 0);
  Emit(ApplyFill(outline, fill), at, color, texture, false);
}

// A fan over the region (from its first corner, or from the hub for a radial
// part), plus (for shapes) an outer ring one pixel wide whose alpha falls to 0.
void Painter::Emit(const Region& unit, const Affine& at, engine::Color color, SDL_Texture* texture, bool feather) {
  int n = int(unit.points.size());
  if (n < (unit.open ? 2 : 3)) return;
  SDL_Color c = ToSdl(color);
  SDL_Color clear = c;
  clear.a = 0;
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  const int base = int(vertices_.size());
  auto vertex = [&](Vec2 u, Vec2 screen, SDL_Color col) {
    vertices_.push_back({{screen.x, screen.y}, col, {u.x + 0.5f, u.y + 0.5f}});
  };
  Vec2 hub = at(unit.hub);
  vertex(unit.hub, hub, c);
  for (Vec2 p : unit.points) vertex(p, at(p), c);
  int edges = unit.open ? n - 1 : n;
  for (const auto& t : Triangles(n, unit.open)) indices_.insert(indices_.end(), {base + t[0], base + t[1], base + t[2]});
  if (feather) {
    for (int i = 0; i < n; ++i) {
      Vec2 s{vertices_[base + 1 + i].position.x, vertices_[base + 1 + i].position.y};
      Vec2 d{s.x - hub.x, s.y - hub.y};
      float len = std::hypot(d.x, d.y);
      vertex(unit.points[i], len > 0 ? Vec2{s.x + d.x / len, s.y + d.y / len} : s, clear);
    }
    for (int i = 0; i < edges; ++i) {
      int a = base + 1 + i, b = base + 1 + (i + 1) % n, fa = base + 1 + n + i, fb = base + 1 + n + (i + 1) % n;
      indices_.insert(indices_.end(), {a, fa, fb, a, fb, b});
    }
  }
}

}  // namespace sdl
