#pragma once
// One piece of scene text in two languages: every frame, text1 (Korean) is shown
// while the language is Korean and text2 (English) otherwise. It also chooses when
// enabled, since a panel opened by an event is drawn before its next Update.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class text : public engine::Component {
 public:
  void OnEnable() override { Show(); }
  void Update() override { Show(); }

  static void Reflect(engine::Reflector<text>& r) {
    r.Field("text1", &text::text1).Required();
    r.Field("text2", &text::text2).Required();
  }

 private:
  void Show();

  engine::Ref<engine::GameObject> text1;
  engine::Ref<engine::GameObject> text2;
};

}  // namespace Tarvessa_Mirelow
