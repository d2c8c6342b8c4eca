#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sdl {
using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;

namespace {
// Exact as a float, and small enough that twice it still fits an int.
constexpr int kFar = 1 << 24;  // pixels: beyond any screen

ShapeKind KindOf(engine::Sprite::Shape s) {
  switch (s) {
    case engine::Sprite::Shape::RoundRect: return ShapeKind::RoundRect;
    case engine::Sprite::Shape::Circle: return ShapeKind::Circle;
    case engine::Sprite::Shape::Triangle: return ShapeKind::Triangle;
    case engine::Sprite::Shape::Line: return ShapeKind::Line;
    // Shape::None would land here too, but Sprite returns before asking for it.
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
  // The tighter side decides: a 20 x 10 picture in a 100 x 100 box gets scale 5, so 100 x 50 with
  // 25 left above and below.
  float scale = std::min(box.width / w, box.height / h);
  float fw = w * scale, fh = h * scale;
  return {box.x + (box.width - fw) / 2, box.y + (box.height - fh) / 2, fw, fh};
}

// A texture (glyph, PNG, drawing, text): SDL's software renderer stretches an upright
// one as a whole, and a clip through it moves where its pixels are sampled.
bool Textured(const DrawCommand& c) {
  return c.kind == DrawCommand::Kind::Text ||
         (c.kind == DrawCommand::Kind::Sprite && c.sprite.kind() != engine::Sprite::Kind::Shape);
}

// The pixels around the unit square placed by `at`, `grow` more on every side.
// A map gone wrong (not finite, far off) covers everything rather than nothing.
SDL_Rect Around(const Affine& at, int grow) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // An affine map takes the square's extremes at its corners, so four points are enough.
  for (Vec2 u : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    Vec2 p = at(u);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {-kFar, -kFar, 2 * kFar, 2 * kFar};
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Clamped before the cast, because converting a float outside int's range is undefined.
  auto pixel = [](float v) { return int(std::clamp(v, -float(kFar), float(kFar))); };
  int l = pixel(std::floor(x0)) - grow, t = pixel(std::floor(y0)) - grow;
  // Rounds outwards: x from 10.2 to 20.5 with `grow` 2 gives left 8, right 23, width 15.
  return {l, t, pixel(std::ceil(x1)) + grow - l, pixel(std::ceil(y1)) + grow - t};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const std::string& assetsRoot)
    : sdl_(renderer), painter_(renderer), fonts_(renderer, assetsRoot), images_(renderer, assetsRoot) {}

Renderer::~Renderer() {
  for (auto& [key, layer] : layers_) SDL_DestroyTexture(layer.texture);
  for (auto& [key, card] : cards_) SDL_DestroyTexture(card.texture);
}

namespace {
constexpr int kLayerKeepFrames = 90;
constexpr int kLayerMargin = 64;  // pixels a layer's texture reaches past its copies
constexpr size_t kCardFrom = 4;   // commands in a card worth keeping as one picture

// Whether two commands draw their copies alike (which copies aside).
bool SameLook(const DrawCommand& a, const DrawCommand& b) {
  return a.sprite == b.sprite && a.color == b.color && a.local == b.local && a.toScreen == b.toScreen &&
         a.copyAxes == b.copyAxes && a.copies == b.copies && a.fillMethod == b.fillMethod &&
         a.fillAmount == b.fillAmount && a.fillReverse == b.fillReverse;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a)) return b;
  if (SDL_RectEmpty(&b)) return a;
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}
}  // namespace

void Renderer::EndFrame() {
  fonts_.EndFrame();
  ++frameCount_;
  std::erase_if(cards_, [this](auto& entry) {
    if (frameCount_ - entry.second.lastFrame <= kLayerKeepFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  std::erase_if(layers_, [this](auto& entry) {
    if (frameCount_ - entry.second.lastFrame <= kLayerKeepFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

Rect Renderer::CopyBox(const DrawCommand& c, size_t k) {
  if (k == 0) return c.local;
  Vec2 p = (*c.copies)[k - 1];
  return {c.local.x + p.x * c.copyAxes.x, c.local.y + p.y * c.copyAxes.y, c.local.width, c.local.height};
}

Renderer::Layer& Renderer::LayerFor(const DrawCommand& c) {
  // One layer per object and viewport: two cameras showing it keep two.
  uint64_t key = c.source.Bits();
  for (float v : {c.clip.x, c.clip.y, c.clip.width, c.clip.height}) key = key * 0x100000001B3ull ^ std::hash<float>()(v);
  Layer& l = layers_[key];
  l.lastFrame = frameCount_;
  if (!SameLook(l.look, c) || l.width != width_ || l.height != height_ || !(l.shake == shake_) ||
      l.bounded > c.copyCount + 1) {
    l.look = c;
    l.look.copyCount = 0;
    l.width = width_, l.height = height_, l.shake = shake_;
    l.drawn = l.bounded = 0;
    l.bounds = {};
  }
  for (; l.bounded < c.copyCount + 1; ++l.bounded) l.bounds = Union(l.bounds, Around(UnitToPixels(c, CopyBox(c, l.bounded)), 2));
  return l;
}

bool Renderer::Card(const std::vector<const DrawCommand*>& frame, size_t from, size_t to) {
  const DrawCommand& face = *frame[from];
  // Only a face that hides what is under it, upright, with everything else on it
  // inside its solid part, looks the same drawn once and copied.
  if (face.source != face.card || face.kind != DrawCommand::Kind::Sprite || face.sprite.kind() != engine::Sprite::Kind::Shape ||
      face.color.a < 1 || face.fillAmount < 1 || face.toScreen.b != 0 || face.toScreen.c != 0 || face.copies)
    return false;
  SDL_Rect screen{0, 0, width_, height_}, box = Around(UnitToPixels(face, face.local), 2), area;
  if (!SDL_IntersectRect(&box, &screen, &area)) return false;
  // Where the face is solid: inside its feather, and for a roundrect in the band
  // across or the band along it, clear of the rounded corners. A text's picture
  // is mostly clear margin: it need only keep inside the feather.
  int r = 0;
  if (face.sprite.shape == engine::Sprite::Shape::RoundRect)
    r = int(std::ceil(std::clamp(face.sprite.corner, 0.0f, 0.5f) * std::min(box.w, box.h)));
  else if (face.sprite.shape != engine::Sprite::Shape::Rect)
    return false;
  const int edge = 4;  // the feather, and the box's rounding
  SDL_Rect across{box.x + edge, box.y + edge + r, box.w - 2 * edge, box.h - 2 * (edge + r)};
  SDL_Rect along{box.x + edge + r, box.y + edge, box.w - 2 * (edge + r), box.h - 2 * edge};
  auto inside = [](const SDL_Rect& b, const SDL_Rect& in) {
    SDL_Rect both;
    return SDL_IntersectRect(&b, &in, &both) && SDL_RectEquals(&both, &b);
  };
  SDL_Rect within{box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge};
  for (size_t k = from + 1; k < to; ++k) {
    SDL_Rect b = Bounds(*frame[k]);
    if (SDL_RectEmpty(&b) || inside(b, across) || inside(b, along)) continue;
    if (frame[k]->kind != DrawCommand::Kind::Text || !inside(b, within)) return false;
  }
  CardPicture& card = cards_[face.card.Bits()];
  card.lastFrame = frameCount_;
  bool same = card.texture && SDL_RectEquals(&card.area, &area) && card.commands.size() == to - from;
  for (size_t k = from; same && k < to; ++k) same = card.commands[k - from] == *frame[k];
  if (!same) {
    // Changed on the frame before too (it moves, or is being filled in): drawn as it is.
    bool settled = frameCount_ - card.changedAt > 1;
    card.changedAt = frameCount_;
    card.commands.clear();
    for (size_t k = from; k < to; ++k) card.commands.push_back(*frame[k]);
    if (!settled) return false;
    if (!card.texture || card.area.w != area.w || card.area.h != area.h) {
      if (card.texture) SDL_DestroyTexture(card.texture);
      card.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
      if (!card.texture) return false;
      SDL_SetTextureBlendMode(card.texture, SDL_BLENDMODE_BLEND);
    }
    card.area = area;
    // Drawn as on the screen, moved by the texture's corner; what the face does not
    // cover keeps its colour, so its rim blends as it does drawn directly.
    painter_.Flush();
    SDL_Rect kept = area_;
    SDL_SetRenderTarget(sdl_, card.texture);
    SDL_RenderSetClipRect(sdl_, nullptr);
    clipped_ = false;
    engine::Color rim = face.color;
    rim.a = 0;
    painter_.Clear({0, 0, area.w, area.h}, rim);
    origin_ = {float(area.x), float(area.y)};
    area_ = {0, 0, area.w, area.h};
    for (size_t k = from; k < to; ++k) {
      if (frame[k]->kind == DrawCommand::Kind::Text) Text(*frame[k]);
      else Sprite(*frame[k]);
    }
    painter_.Flush();
    SDL_SetRenderTarget(sdl_, nullptr);
    origin_ = {};
    area_ = kept;
    clipped_ = false;
  }
  if (!Clip(face.clip)) return true;
  painter_.Flush();
  SDL_RenderCopy(sdl_, card.texture, nullptr, &card.area);
  return true;
}

void Renderer::CopiedSprite(const DrawCommand& c) {
  const engine::Sprite& s = c.sprite;
  if (s.kind() != engine::Sprite::Kind::Shape) {
    for (size_t k = 0; k <= c.copyCount; ++k) {
      DrawCommand one = c;
      one.local = CopyBox(c, k);
      one.copies = nullptr;
      one.copyCount = 0;
      Sprite(one);
    }
    return;
  }
  if (s.shape == engine::Sprite::Shape::None) return;
  Layer& l = LayerFor(c);
  SDL_Rect screen{0, 0, width_, height_}, need;
  if (!SDL_IntersectRect(&l.bounds, &screen, &need)) return;
  SDL_Rect inside;
  if (!l.texture || !SDL_IntersectRect(&need, &l.area, &inside) || !SDL_RectEquals(&inside, &need)) {
    // The copies have outgrown the texture: a larger one, drawn again from the first.
    SDL_Rect grown{need.x - kLayerMargin, need.y - kLayerMargin, need.w + 2 * kLayerMargin, need.h + 2 * kLayerMargin};
    SDL_IntersectRect(&grown, &screen, &l.area);
    if (l.texture) SDL_DestroyTexture(l.texture);
    l.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, l.area.w, l.area.h);
    if (!l.texture) return;
    SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    l.drawn = 0;
  }
  if (l.drawn < c.copyCount + 1) {
    painter_.Flush();
    SDL_SetRenderTarget(sdl_, l.texture);
    SDL_RenderSetClipRect(sdl_, nullptr);
    engine::Color clear = c.color;
    clear.a = 0;
    if (l.drawn == 0) painter_.Clear({0, 0, l.area.w, l.area.h}, clear);
    float thickness = c.local.height > 0 ? s.thickness / c.local.height : s.thickness;
    for (; l.drawn < c.copyCount + 1; ++l.drawn) {
      Affine at = UnitToPixels(c, CopyBox(c, l.drawn));
      at.o = {at.o.x - l.area.x, at.o.y - l.area.y};
      painter_.Shape(KindOf(s.shape), at, c.color, FillOf(c), s.corner, thickness);
    }
    painter_.Flush();
    SDL_SetRenderTarget(sdl_, nullptr);
    clipped_ = false;
    if (!Clip(c.clip)) return;
  }
  Affine whole{{l.area.x + l.area.w / 2.0f, l.area.y + l.area.h / 2.0f}, {float(l.area.w), 0}, {0, float(l.area.h)}};
  painter_.Picture(l.texture, whole, {1, 1, 1, 1});
}

SDL_Rect Renderer::ToSdl(const Rect& r) const {
  int x0 = int(std::lround(r.x + shake_.x)), x1 = int(std::lround(r.xMax() + shake_.x));
  int y0 = int(std::lround(height_ - r.yMax() - shake_.y)), y1 = int(std::lround(height_ - r.y - shake_.y));
  return {x0 - int(origin_.x), y0 - int(origin_.y), x1 - x0, y1 - y0};
}

bool Renderer::Clip(const Rect& r) {
  SDL_Rect wanted = ToSdl(r), c;
  // Nothing of the command can show: skip it.
  if (!SDL_IntersectRect(&wanted, &area_, &c)) return false;
  // Keeping an equal clip avoids a flush, so neighbouring commands can share a batch.
  if (clipped_ && SDL_RectEquals(&c, &clip_)) return true;
  // The waiting vertices belong to the old clip and must go out before it changes.
  painter_.Flush();
  SDL_RenderSetClipRect(sdl_, &c);
  clip_ = c;
  clipped_ = true;
  return true;
}

Affine Renderer::UnitToPixels(const DrawCommand& c, const Rect& box) const {
  // Unit (u, v), v down, to the box in local units, then through toScreen, then flip y.
  auto at = [&](float u, float v) {
    Vec2 local{box.x + (u + 0.5f) * box.width, box.y + (0.5f - v) * box.height};
    Vec2 p = c.toScreen.Apply(local);
    return Vec2{p.x + shake_.x - origin_.x, height_ - p.y - shake_.y - origin_.y};
  };
  Vec2 o = at(0, 0), ux = at(1, 0), vy = at(0, 1);
  return {o, {ux.x - o.x, ux.y - o.y}, {vy.x - o.x, vy.y - o.y}};
}

void Renderer::Draw(const engine::DrawList& list, int width, int height) {
  frame_.clear();
  for (const DrawCommand& c : list.commands) frame_.push_back(&c);
  width_ = width;
  height_ = height;
  DrawArea(frame_, nullptr, {0, 0, width, height});
  EndFrame();
  changes_.Forget();  // the target no longer holds what DrawChanges drew
}

const std::vector<SDL_Rect>& Renderer::DrawChanges(const std::vector<const engine::DrawList*>& lists, int width,
                                                   int height, bool kept) {
  frame_.clear();
  for (const engine::DrawList* list : lists)
    for (const DrawCommand& c : list->commands) frame_.push_back(&c);
  // Another size or shake moves every pixel.
  if (width != lastWidth_ || height != lastHeight_ || !(shake_ == lastShake_)) changes_.Forget();
  width_ = lastWidth_ = width;
  height_ = lastHeight_ = height;
  lastShake_ = shake_;
  SDL_Rect screen{0, 0, width, height};
  const std::vector<SDL_Rect>& changed =
      changes_.Next(frame_, [this](const DrawCommand& c) { return Bounds(c); }, Textured, screen);
  drawn_.clear();
  if (changed.empty()) return drawn_;
  auto [from, to] = changes_.overlay();
  if (kept && from < to) {
    // Put on top of an unchanged frame: drawn over the pixels already there.
    std::vector<const DrawCommand*> run(frame_.begin() + long(from), frame_.begin() + long(to));
    DrawArea(run, nullptr, changed[0], false);
    for (const SDL_Rect& r : changes_.redraw()) DrawArea(frame_, &changes_.bounds(), r);
    drawn_ = changed;
  } else if (!kept || changes_.whole()) {
    DrawArea(frame_, nullptr, screen);
    drawn_.push_back(screen);
  } else {
    for (const SDL_Rect& r : changed) DrawArea(frame_, &changes_.bounds(), r);
    drawn_ = changed;
  }
  EndFrame();
  return drawn_;
}

void Renderer::DrawArea(const std::vector<const DrawCommand*>& frame, const std::vector<SDL_Rect>* bounds,
                        SDL_Rect area, bool clear) {
  area_ = area;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(sdl_, nullptr);
  clipped_ = false;
  // What no camera covers is black, unless the first clear replaces every pixel of the area.
  bool covered = false;
  if (!frame.empty() && frame[0]->kind == DrawCommand::Kind::Clear) {
    SDL_Rect first = ToSdl(frame[0]->clip), inside;
    covered = SDL_IntersectRect(&first, &area, &inside) && SDL_RectEquals(&inside, &area);
  }
  if (clear && !covered) painter_.Clear(area, {0, 0, 0, 1});
  size_t single = 0;  // commands before this one are drawn one by one (a card that could not be kept)
  for (size_t k = 0; k < frame.size(); ++k) {
    const DrawCommand& c = *frame[k];
    if (c.card && k >= single) {  // a card's commands go together
      size_t end = k + 1;
      while (end < frame.size() && frame[end]->card == c.card) ++end;
      bool meets = !bounds;
      for (size_t j = k; j < end && !meets; ++j) meets = SDL_HasIntersection(&(*bounds)[j], &area);
      if (meets && end - k >= kCardFrom && Card(frame, k, end)) {
        k = end - 1;
        continue;
      }
      single = end;
    }
    if (bounds && !SDL_HasIntersection(&(*bounds)[k], &area)) continue;
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        painter_.Flush();
        SDL_RenderSetClipRect(sdl_, nullptr);
        clipped_ = false;
        SDL_Rect r = ToSdl(c.clip), inside;
        if (SDL_IntersectRect(&r, &area, &inside)) painter_.Clear(inside, c.color);
        break;
      }
      case DrawCommand::Kind::Sprite: Sprite(c); break;
      case DrawCommand::Kind::Text: Text(c); break;
    }
  }
  painter_.Flush();
  SDL_RenderSetClipRect(sdl_, nullptr);
  clipped_ = false;
}

SDL_Rect Renderer::Bounds(const DrawCommand& c) {
  SDL_Rect clip = ToSdl(c.clip), out{};
  if (c.kind == DrawCommand::Kind::Clear) return clip;
  if (c.color.a <= 0) return out;
  SDL_Rect drawn;
  if (c.kind == DrawCommand::Kind::Sprite) {
    if (!c.sprite.visible()) return out;
    // A glyph or drawing is fitted inside its box; shapes get a feather one pixel wide outside it.
    drawn = c.copies ? LayerFor(c).bounds : Around(UnitToPixels(c, c.local), 2);
  } else {
    PlacedText t = PlaceText(c);
    if (!t.picture.texture) return out;
    drawn = Around(t.at, 1);
  }
  if (!SDL_IntersectRect(&drawn, &clip, &out)) return {};
  return out;
}

void Renderer::Sprite(const DrawCommand& c) {
  if (c.color.a <= 0 || !Clip(c.clip)) return;
  if (c.copies) return CopiedSprite(c);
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
    case engine::Sprite::Kind::Svg: {
      // Rasterised at the box's size on screen (turned or sheared boxes by their sides).
      Affine box = UnitToPixels(c, c.local);
      int w = 0, h = 0;
      SDL_Texture* t = images_.Art(s.svg.name, std::hypot(box.ax.x, box.ax.y), std::hypot(box.ay.x, box.ay.y), &w, &h);
      if (t) painter_.Picture(t, UnitToPixels(c, Fit(c.local, w, h)), c.color, FillOf(c));
      break;
    }
  }
}

Renderer::PlacedText Renderer::PlaceText(const DrawCommand& c) {
  // Laid out in the element's own units and drawn through its map, so the text
  // scales, turns and mirrors with the element.
  float perUnit = std::sqrt(std::fabs(c.toScreen.a * c.toScreen.d - c.toScreen.b * c.toScreen.c));
  if (!(perUnit > 0)) return {};
  int column = int(c.alignment) % 3, row = int(c.alignment) / 3;  // upper, middle, lower
  int wrap = int(c.local.width * perUnit);
  TextPicture t = fonts_.Text(c.text, c.font, int(std::lround(c.fontPixels)), wrap, column);
  if (!t.texture) return {};
  const Rect& box = c.local;
  float w = t.w * t.scale / perUnit, h = t.h * t.scale / perUnit;
  float x = column == 0 ? box.x : column == 1 ? box.center().x - w / 2 : box.xMax() - w;
  float y = row == 0 ? box.yMax() - h : row == 1 ? box.center().y - h / 2 : box.y;
  return {t, UnitToPixels(c, {x, y, w, h})};
}

void Renderer::Text(const DrawCommand& c) {
  if (c.color.a <= 0 || c.text.empty() || !Clip(c.clip)) return;
  PlacedText t = PlaceText(c);
  if (t.picture.texture) painter_.Picture(t.picture.texture, t.at, c.color);
}

}  // namespace sdl
