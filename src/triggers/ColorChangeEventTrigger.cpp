/*
 * Builds one colour from the four fields at each call and writes it to whichever targets are set.
 */
#include "triggers/ColorChangeEventTrigger.h"

namespace Tarvessa_Mirelow {

void ColorChangeEventTrigger::ColorChange() {
  engine::Color color{r, g, b, a};
  if (engine::Image* image = targetImage.Get()) image->color = color;
  if (engine::SpriteRenderer* sprite = targetSprite.Get()) sprite->color = color;
}

}  // namespace Tarvessa_Mirelow
