#pragma once
// The clear panel's stars, which follow the player's stay on the stage (retries
// included): Show() shows the first StarsFor(wrong tries, hints) objects of `earned`
// and hides the rest (the empty stars drawn under them show through).
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

// Three stars for a clear with no wrong try and no hint, two with one of either,
// one otherwise. A wrong try is a failed run or a wrong move the stage reports.
int32_t StarsFor(int32_t wrongTries, int32_t hints);

class ClearStars : public engine::Component {
 public:
  void Show();

  static void Reflect(engine::Reflector<ClearStars>& r) {
    r.Field("earned", &ClearStars::earned).NonEmpty();
    r.Method("Show", &ClearStars::Show);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> earned;
};

}  // namespace Tarvessa_Mirelow
