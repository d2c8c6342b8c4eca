#pragma once
// The number of the stage being played, shown while playing: Show() writes the game
// state's current stage and the last stage into `number` ("12 / 85"; the stage
// alone where there is no stage list).
#include "platform/engine/Engine.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class StageNumber : public engine::Component {
 public:
  void Show();

  static void Reflect(engine::Reflector<StageNumber>& r) {
    r.Field("number", &StageNumber::number).Required();
    r.Method("Show", &StageNumber::Show);
  }

 private:
  engine::Ref<engine::Text> number;
};

}  // namespace Tarvessa_Mirelow
