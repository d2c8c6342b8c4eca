/*
 * Registers the image's fields and its fill setter by name for scene data and event bindings.
 */
#include "platform/view/Image.h"

namespace engine {

void Image::Reflect(Reflector<Image>& r) {
  r.Base<Graphic>();
  r.Field("sprite", &Image::sprite);
  // These flat keys reach into the same sprite member as the whole record above; size has none,
  // since the element's rectangle decides it.
  r.Field("shape", &Image::sprite, &Sprite::shape);
  r.Field("glyph", &Image::sprite, &Sprite::glyph);
  r.Field("font", &Image::sprite, &Sprite::font);
  r.Field("png", &Image::sprite, &Sprite::png);
  r.Field("svg", &Image::sprite, &Sprite::svg);
  r.Field("corner", &Image::sprite, &Sprite::corner);
  r.Field("thickness", &Image::sprite, &Sprite::thickness);
  r.Field("fillMethod", &Image::fillMethod);
  r.Field("fillAmount", &Image::fillAmount);
  r.Field("fillReverse", &Image::fillReverse);
  r.Method("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace engine
