#pragma once
// Draws a frame's draw list with SDL: clears, shapes, glyph and PNG sprites, and
// texts, each kept inside its clip. Pixels in the list have y up; SDL's y runs
// down, so every point is flipped here and nowhere else.
#include <SDL2/SDL.h>

#include <string>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Images.h"
#include "platform/sdl/Painter.h"
#include "platform/view/DrawList.h"

namespace sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const std::string& assetsRoot);

  // Draws `list` on a target `width` x `height` pixels; what no camera covers is black.
  void Draw(const engine::DrawList& list, int width, int height);
  // Moves every drawn point by this many pixels (the vibration's screen shake).
  void SetShake(engine::Vec2 offset) { shake_ = offset; }
  Fonts& fonts() { return fonts_; }

 private:
  void Sprite(const engine::DrawCommand& c);
  void Text(const engine::DrawCommand& c);
  void Clip(const engine::Rect& r);
  // The map from the command's unit square (y down) to SDL pixels.
  Affine UnitToPixels(const engine::DrawCommand& c, const engine::Rect& box) const;
  SDL_Rect ToSdl(const engine::Rect& r) const;

  SDL_Renderer* sdl_;
  Painter painter_;
  Fonts fonts_;
  Images images_;
  int height_ = 0;
  SDL_Rect clip_{};
  bool clipped_ = false;
  engine::Vec2 shake_;
};

}  // namespace sdl
