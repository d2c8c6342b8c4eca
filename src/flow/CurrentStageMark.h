#pragma once
// Marks the stage being played on the stage-select panel: each time the panel
// opens, mark i (for stage i + 1) is shown for the current stage and every other
// mark is hidden.
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class CurrentStageMark : public engine::Component {
 public:
  void OnEnable() override { Mark(); }
  // Shows the current stage's mark alone; none when the stage has no mark.
  void Mark();

  static void Reflect(engine::Reflector<CurrentStageMark>& r) {
    r.Field("stageMark", &CurrentStageMark::stageMark);
    r.Method("Mark", &CurrentStageMark::Mark);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> stageMark;
};

}  // namespace Tarvessa_Mirelow
