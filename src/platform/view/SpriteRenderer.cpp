/*
 * Changes a renderer's colour and copies at run time and binds its scene keys. The flat keys reach
 * through the sprite member, so "shape" and a whole "sprite" record write to the same Sprite.
 */
#include "platform/view/SpriteRenderer.h"

#include "platform/view/Graphic.h"

namespace engine {

void SpriteRenderer::SetColor(std::string hex) { SetColorFromHex(this, hex, &color); }

void SpriteRenderer::SetAlpha(float alpha) { color.a = ClampUnit(alpha); }

void SpriteRenderer::AddCopy(Vec2 local) {
  // The list is made on the first copy, so renderers without copies keep a null pointer.
  if (!copies_) copies_ = std::make_shared<std::vector<Vec2>>();
  // Appends in place: whoever already holds the shared pointer sees the new copy as well.
  copies_->push_back(local);
}

void SpriteRenderer::Reflect(Reflector<SpriteRenderer>& r) {
  r.Base<Component>();
  r.Field("sprite", &SpriteRenderer::sprite);
  r.Field("shape", &SpriteRenderer::sprite, &Sprite::shape);
  r.Field("size", &SpriteRenderer::sprite, &Sprite::size);
  r.Field("glyph", &SpriteRenderer::sprite, &Sprite::glyph);
  r.Field("font", &SpriteRenderer::sprite, &Sprite::font);
  r.Field("png", &SpriteRenderer::sprite, &Sprite::png);
  r.Field("svg", &SpriteRenderer::sprite, &Sprite::svg);
  r.Field("corner", &SpriteRenderer::sprite, &Sprite::corner);
  r.Field("thickness", &SpriteRenderer::sprite, &Sprite::thickness);
  r.Field("color", &SpriteRenderer::color);
  r.Field("sortingOrder", &SpriteRenderer::sortingOrder);
  r.Field("flipX", &SpriteRenderer::flipX);
  r.Field("flipY", &SpriteRenderer::flipY);
  r.Method("SetColor", &SpriteRenderer::SetColor);
  r.Method("SetAlpha", &SpriteRenderer::SetAlpha);
  r.Method("SetSortingOrder", &SpriteRenderer::SetSortingOrder);
}

}  // namespace engine
