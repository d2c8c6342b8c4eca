#pragma once
// Tells the scene when the language shown changes, for stages whose trick is the
// language: each frame the language differs from the frame before, it fires
// startLanguageEvent when it is back to the language of the component's first frame,
// otherLanguageEvent when it is any other, whatever the number of languages.
// startLanguageObjects (one object per language, by the language's id) tell which
// language the stage opened in: at Start the start language's object is switched on
// and every other off, so words under it can name that language in any language.
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class LanguageEventTrigger : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<LanguageEventTrigger>& r) {
    r.Field("startLanguageEvent", &LanguageEventTrigger::startLanguageEvent);
    r.Field("otherLanguageEvent", &LanguageEventTrigger::otherLanguageEvent);
    r.Field("startLanguageObjects", &LanguageEventTrigger::startLanguageObjects);
  }

 private:
  engine::SceneEvent startLanguageEvent;
  engine::SceneEvent otherLanguageEvent;
  std::vector<engine::Ref<engine::GameObject>> startLanguageObjects;
  int32_t first_ = 0;  // the language of the first frame
  int32_t last_ = 0;   // of the frame before
};

}  // namespace Tarvessa_Mirelow
