#pragma once
// Notes its stage's number as the preference "CurrentStage" when the stage starts.
#include <limits>

#include "flow/StageSwitch.h"
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StageSave : public engine::Component {
 public:
  void Start() override;

  static void Reflect(engine::Reflector<StageSave>& r) {
    r.Field("stageNumber", &StageSave::stageNumber).Range(1, [] {
      int32_t last = StageSwitch::LastStage();
      return last > 0 ? double(last) : std::numeric_limits<double>::infinity();
    });
  }

 private:
  int32_t stageNumber = 0;
};

}  // namespace Tarvessa_Mirelow
