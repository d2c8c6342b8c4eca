#pragma once
// CountDown shows `count`, then lowers it by one, with no floor ("0", "-1", ...);
// Delet blanks the text and leaves the count.
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class TextCountDown : public engine::Component {
 public:
  void CountDown();
  void Delet();

  static void Reflect(engine::Reflector<TextCountDown>& r) {
    r.Field("count", &TextCountDown::count);
    r.Field("targetText", &TextCountDown::targetText).Required();
    r.Method("CountDown", &TextCountDown::CountDown);
    r.Method("Delet", &TextCountDown::Delet);
  }

 private:
  int32_t count = 8;
  engine::Ref<engine::Text> targetText;
};

}  // namespace Tarvessa_Mirelow
