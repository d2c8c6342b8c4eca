#pragma once
// Draws a frame's draw list with SDL: clears, shapes, glyph, PNG and SVG sprites, and
// texts, each kept inside its clip. Pixels in the list have y up; SDL's y runs
// down, so every point is flipped here and nowhere else.
#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/FrameChanges.h"
#include "platform/sdl/Images.h"
#include "platform/sdl/Painter.h"
#include "platform/view/DrawList.h"

namespace sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const std::string& assetsRoot);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws `list` on a target `width` x `height` pixels; what no camera covers is black.
  void Draw(const engine::DrawList& list, int width, int height);
  // Draws the frame made of `lists`, one after another, where it differs from the
  // frame this call drew last, and returns the rectangles drawn (SDL pixels, y
  // down; none when nothing changed). `kept`: the target still holds that frame's
  // pixels (a software surface), so only the changed rectangles are drawn;
  // otherwise a changed frame is drawn whole.
  const std::vector<SDL_Rect>& DrawChanges(const std::vector<const engine::DrawList*>& lists, int width, int height,
                                           bool kept);
  // The target lost its pixels (exposed, resized): the next DrawChanges draws whole.
  void Forget() { changes_.Forget(); }
  // The pixels `c` may touch at the current shake (SDL pixels, y down), clip included.
  SDL_Rect Bounds(const engine::DrawCommand& c);
  // Moves every drawn point by this many pixels (the vibration's screen shake).
  void SetShake(engine::Vec2 offset) { shake_ = offset; }
  Fonts& fonts() { return fonts_; }
  Images& images() { return images_; }

 private:
  struct PlacedText {
    TextPicture picture;
    Affine at;
  };
  // Draws the commands meeting `area` (all of them when `bounds` is null), kept inside
  // it, over black where no camera clears (`clear`) or over the pixels there.
  void DrawArea(const std::vector<const engine::DrawCommand*>& frame, const std::vector<SDL_Rect>* bounds,
                SDL_Rect area, bool clear = true);
  void Sprite(const engine::DrawCommand& c);
  void Text(const engine::DrawCommand& c);
  PlacedText PlaceText(const engine::DrawCommand& c);
  // A sprite with copies (a scratch layer's stamps). Shapes are drawn once into a
  // kept texture, new copies as they come, and the texture is composited: the
  // texture holds the copies' colour everywhere with their cover as alpha, so it
  // blends as the copies drawn one by one would. Pictures draw copy by copy.
  struct Layer {
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};           // the SDL pixels the texture covers
    engine::DrawCommand look;  // what was drawn into it, copies aside
    size_t drawn = 0;          // of the sprite and its copies
    SDL_Rect bounds{};         // the pixels of the first `bounded`, clip aside
    size_t bounded = 0;
    int width = 0, height = 0;
    engine::Vec2 shake;
    int lastFrame = 0;
  };
  void CopiedSprite(const engine::DrawCommand& c);
  // A card (DrawCommand::card) as one kept picture, made again when one of its
  // commands changes (drawn directly while they change frame after frame). False
  // when the card cannot look the same that way: its commands are drawn one by one.
  struct CardPicture {
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};  // the SDL pixels it covers
    std::vector<engine::DrawCommand> commands;
    int changedAt = -2, lastFrame = 0;
  };
  bool Card(const std::vector<const engine::DrawCommand*>& frame, size_t from, size_t to);
  // The sprite's own box (k = 0) or its k-th copy's, in the command's units.
  static engine::Rect CopyBox(const engine::DrawCommand& c, size_t k);
  // The layer kept for `c`, its bounds brought up to the command's copies.
  Layer& LayerFor(const engine::DrawCommand& c);
  void EndFrame();
  // Keeps drawing inside `r` and the area being drawn; false when nothing of it is left.
  bool Clip(const engine::Rect& r);
  // The map from the command's unit square (y down) to SDL pixels.
  Affine UnitToPixels(const engine::DrawCommand& c, const engine::Rect& box) const;
  SDL_Rect ToSdl(const engine::Rect& r) const;

  SDL_Renderer* sdl_;
  Painter painter_;
  Fonts fonts_;
  Images images_;
  int width_ = 0, height_ = 0;
  SDL_Rect area_{};
  SDL_Rect clip_{};
  bool clipped_ = false;
  engine::Vec2 shake_;
  // What DrawChanges drew last, and at which size and shake.
  FrameChanges changes_;
  int lastWidth_ = 0, lastHeight_ = 0;
  engine::Vec2 lastShake_;
  std::vector<const engine::DrawCommand*> frame_;
  std::vector<SDL_Rect> drawn_;
  std::unordered_map<uint64_t, Layer> layers_;  // by the source object and the clip
  std::unordered_map<uint64_t, CardPicture> cards_;  // by the card's handle
  engine::Vec2 origin_;  // subtracted from every pixel: a card's texture corner while it is drawn
  int frameCount_ = 0;
};

}  // namespace sdl
