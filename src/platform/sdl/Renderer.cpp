#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>

namespace sdl {
using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;

namespace {
ShapeKind KindOf(engine::Sprite::Shape s) {
  switch (s) {
    case engine::Sprite::Shape::RoundRect: return ShapeKind::RoundRect;
    case engine::Sprite::Shape::Circle: return ShapeKind::Circle;
    case engine::Sprite::Shape::Triangle: return ShapeKind::Triangle;
    case engine::Sprite::Shape::Line: return ShapeKind::Line;
    default: return ShapeKind::Rect;
  }
}

Fill FillOf(const DrawCommand& c) {
  Fill f;
  f.amount = c.fillAmount;
  f.reverse = c.fillReverse;
  f.method = c.fillMethod == engine::Image::FillMethod::Vertical ? Fill::Method::Vertical
             : c.fillMethod == engine::Image::FillMethod::Radial ? Fill::Method::Radial
                                                                 : Fill::Method::Horizontal;
  return f;
}

// The largest box of aspect w:h centred in `box`.
Rect Fit(const Rect& box, int w, int h) {
  if (w <= 0 || h <= 0 || box.width <= 0 || box.height <= 0) return box;
  float scale = std::min(box.width / w, box.height / h);
  float fw = w * scale, fh = h * scale;
  return {box.x + (box.width - fw) / 2, box.y + (box.height - fh) / 2, fw, fh};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const std::string& assetsRoot)
    : sdl_(renderer), painter_(renderer), fonts_(renderer, assetsRoot), images_(renderer, assetsRoot) {}

SDL_Rect Renderer::ToSdl(const Rect& r) const {
  int x0 = int(std::lround(r.x + shake_.x)), x1 = int(std::lround(r.xMax() + shake_.x));
  int y0 = int(std::lround(height_ - r.yMax() - shake_.y)), y1 = int(std::lround(height_ - r.y - shake_.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::Clip(const Rect& r) {
  SDL_Rect c = ToSdl(r);
  if (clipped_ && SDL_RectEquals(&c, &clip_)) return;
  painter_.Flush();
  SDL_RenderSetClipRect(sdl_, &c);
  clip_ = c;
  clipped_ = true;
}

Affine Renderer::UnitToPixels(const DrawCommand& c, const Rect& box) const {
  // Unit (u, v), v down, to the box in local units, then through toScreen, then flip y.
  auto at = [&](float u, float v) {
    Vec2 local{box.x + (u + 0.5f) * box.width, box.y + (0.5f - v) * box.height};
    Vec2 p = c.toScreen.Apply(local);
    return Vec2{p.x + shake_.x, height_ - p.y - shake_.y};
  };
  Vec2 o = at(0, 0), ux = at(1, 0), vy = at(0, 1);
  return {o, {ux.x - o.x, ux.y - o.y}, {vy.x - o.x, vy.y - o.y}};
}

void Renderer::Draw(const engine::DrawList& list, int width, int height) {
  height_ = height;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(sdl_, nullptr);
  clipped_ = false;
  painter_.Clear({0, 0, width, height}, {0, 0, 0, 1});
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        painter_.Flush();
        SDL_RenderSetClipRect(sdl_, nullptr);
        clipped_ = false;
        painter_.Clear(ToSdl(c.clip), c.color);
        break;
      case DrawCommand::Kind::Sprite: Sprite(c); break;
      case DrawCommand::Kind::Text: Text(c); break;
    }
  }
  painter_.Flush();
  SDL_RenderSetClipRect(sdl_, nullptr);
  clipped_ = false;
  fonts_.EndFrame();
}

void Renderer::Sprite(const DrawCommand& c) {
  if (c.color.a <= 0) return;
  Clip(c.clip);
  const engine::Sprite& s = c.sprite;
  switch (s.kind()) {
    case engine::Sprite::Kind::Shape:
      if (s.shape == engine::Sprite::Shape::None) return;
      painter_.Shape(KindOf(s.shape), UnitToPixels(c, c.local), c.color, FillOf(c), s.corner,
                     c.local.height > 0 ? s.thickness / c.local.height : s.thickness);
      break;
    case engine::Sprite::Kind::Glyph: {
      TextPicture g = fonts_.Glyph(s.glyph, s.font);
      painter_.Picture(g.texture, UnitToPixels(c, Fit(c.local, g.w, g.h)), c.color, FillOf(c));
      break;
    }
    case engine::Sprite::Kind::Png: {
      int w = 0, h = 0;
      SDL_Texture* t = images_.Get(s.png.name, &w, &h);
      painter_.Picture(t, UnitToPixels(c, c.local), c.color, FillOf(c));
      break;
    }
  }
}

void Renderer::Text(const DrawCommand& c) {
  if (c.color.a <= 0 || c.text.empty()) return;
  Clip(c.clip);
  // Laid out in the element's own units and drawn through its map, so the text
  // scales, turns and mirrors with the element.
  float perUnit = std::sqrt(std::fabs(c.toScreen.a * c.toScreen.d - c.toScreen.b * c.toScreen.c));
  if (!(perUnit > 0)) return;
  int column = int(c.alignment) % 3, row = int(c.alignment) / 3;  // upper, middle, lower
  int wrap = int(c.local.width * perUnit);
  TextPicture t = fonts_.Text(c.text, c.font, int(std::lround(c.fontPixels)), wrap, column);
  if (!t.texture) return;
  const Rect& box = c.local;
  float w = t.w / perUnit, h = t.h / perUnit;
  float x = column == 0 ? box.x : column == 1 ? box.center().x - w / 2 : box.xMax() - w;
  float y = row == 0 ? box.yMax() - h : row == 1 ? box.center().y - h / 2 : box.y;
  painter_.Picture(t.texture, UnitToPixels(c, {x, y, w, h}), c.color);
}

}  // namespace sdl
