#pragma once
// A flip-book on a UI image: on the first frame more than changeTime seconds
// after the last change, thisImage shows the next sprite of changeSprite
// (index 1 first, then cycling). Runs whenever enabled; with thisImage unset
// nothing changes and the time keeps adding up.
#include <vector>

#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

class ImageEffect : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<ImageEffect>& r) {
    r.Base<engine::Component>();
    r.Field("changeTime", &ImageEffect::changeTime);
    r.Field("thisImage", &ImageEffect::thisImage);
    r.Field("changeSprite", &ImageEffect::changeSprite).NonEmpty();
  }

 private:
  float deltaTime = 0;
  int changeCount = 0;
  float changeTime = 0.2f;
  engine::Ref<engine::Image> thisImage;
  std::vector<engine::Sprite> changeSprite;
};

// The index after `current` in a list of `count` sprites, wrapping to 0.
int NextSpriteIndex(int current, int count);

}  // namespace Tarvessa_Mirelow
