/*
 * Connects the view layer to the engine: one function registers the component types that scene
 * data can name, the other gives a world its ViewSystem.
 */
#include "platform/view/RegisterView.h"

#include <memory>

#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/PointerEvents.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Slider.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "platform/view/ViewSystem.h"

namespace engine {

void RegisterView(TypeRegistry& r) {
  r.Register<Camera>();
  r.Register<SpriteRenderer>();
  r.Register<Canvas>();
  r.Register<RectTransform>();
  r.Register<Image>();
  r.Register<Text>();
  r.Register<Button>();
  r.Register<Slider>();
  r.Register<PointerEvents>();
}

void AddView(World& world) {
  // The lookup makes a repeated call harmless; the system is handed over to the world it refers
  // to.
  if (!world.GetSystem<ViewSystem>()) world.AddSystem(std::make_unique<ViewSystem>(world));
}

}  // namespace engine
