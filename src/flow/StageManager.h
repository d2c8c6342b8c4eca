#pragma once
// Makes the current stage from a list of templates instead of a scene: position n
// holds stage n's template (position 0 is unused).
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StageManager : public engine::Component {
 public:
  // A copy of the template at position currentStage; an error line when there is none.
  void StageLoad();

  static void Reflect(engine::Reflector<StageManager>& r);

 private:
  std::vector<engine::Template> stagePrefab;
};

}  // namespace Tarvessa_Mirelow
