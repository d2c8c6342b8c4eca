/*
 * Fits the game's aspect into the output and converts positions to the box's own pixels. Fit
 * computes everything the other methods read, so a default Letterbox stands for a single pixel.
 * Window points are scaled to output pixels first, touches by the output size; both then lose the
 * box's offset and have y flipped.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace sdl {

Letterbox Letterbox::Fit(int windowW, int windowH, int outputW, int outputH, int aspectW, int aspectH) {
  Letterbox l;
  windowW = std::max(windowW, 1), windowH = std::max(windowH, 1);
  l.outputWidth = outputW = std::max(outputW, 1);
  l.outputHeight = outputH = std::max(outputH, 1);
  aspectW = std::max(aspectW, 1), aspectH = std::max(aspectH, 1);
  l.pixelsPerX = float(outputW) / windowW;
  l.pixelsPerY = float(outputH) / windowH;
  // Whole pixels, rounded to nearest; wider than the aspect: full height.
  int64_t w = outputW, h = outputH;
  // Ratios are compared by cross-multiplying in 64 bits, which avoids fractions and overflow. For
  // 1920 x 1080 and 4:3, 5760 > 4320, so w = (4320 + 1) / 3 = 1440 and the box starts at x = 240.
  if (w * aspectH > h * aspectW) w = (h * aspectW + aspectH / 2) / aspectH;
  else h = (w * aspectH + aspectW / 2) / aspectW;
  // An extreme aspect can round a side down to 0.
  w = std::clamp<int64_t>(w, 1, outputW);
  h = std::clamp<int64_t>(h, 1, outputH);
  l.box = {int((outputW - w) / 2), int((outputH - h) / 2), int(w), int(h)};
  return l;
}

engine::Vec2 Letterbox::FromWindow(float x, float y) const {
  float px = x * pixelsPerX - box.x, py = y * pixelsPerY - box.y;
  return {px, box.h - py};
}

engine::Vec2 Letterbox::FromTouch(float nx, float ny) const {
  float px = nx * outputWidth - box.x, py = ny * outputHeight - box.y;
  return {px, box.h - py};
}

bool Letterbox::Inside(engine::Vec2 p) const { return p.x >= 0 && p.x <= box.w && p.y >= 0 && p.y <= box.h; }

engine::Vec2 Letterbox::Clamp(engine::Vec2 p) const {
  return {std::clamp(p.x, 0.0f, float(box.w)), std::clamp(p.y, 0.0f, float(box.h))};
}

std::vector<SDL_Rect> Letterbox::Bars() const {
  std::vector<SDL_Rect> bars;
  auto add = [&](int x, int y, int w, int h) {
    if (w > 0 && h > 0) bars.push_back({x, y, w, h});
  };
  int right = box.x + box.w, bottom = box.y + box.h;
  add(0, 0, outputWidth, box.y);                           // above
  add(0, bottom, outputWidth, outputHeight - bottom);      // below
  add(0, box.y, box.x, box.h);                             // left
  add(right, box.y, outputWidth - right, box.h);           // right
  return bars;
}

}  // namespace sdl
