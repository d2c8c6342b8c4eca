#pragma once
// A flip-book on a sprite renderer: every 0.2 s (on the first frame past it)
// thisSprite shows the next sprite of changeSprite (index 1 first, then
// cycling). Runs whenever enabled; with thisSprite unset nothing changes.
#include <vector>

#include "platform/view/SpriteRenderer.h"

namespace Tarvessa_Mirelow {

class SpriteEffect : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<SpriteEffect>& r) {
    r.Base<engine::Component>();
    r.Field("thisSprite", &SpriteEffect::thisSprite);
    r.Field("changeSprite", &SpriteEffect::changeSprite).NonEmpty();
  }

 private:
  float deltaTime = 0;
  float changeTime = 0.2f;  // fixed; scene data does not set it
  int changeCount = 0;
  engine::Ref<engine::SpriteRenderer> thisSprite;
  std::vector<engine::Sprite> changeSprite;
};

}  // namespace Tarvessa_Mirelow
