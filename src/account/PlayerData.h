#pragma once
// The cloud record of one player, as it is written: four members in this order.
#include <cstdint>
#include <string>

#include "platform/store/JsonRecord.h"

namespace Tarvessa_Mirelow {

class PlayerData {
 public:
  std::string userId;
  int32_t currentStage = 0;
  int32_t clearStage = 0;
  int32_t hint = 0;

  PlayerData() = default;
  PlayerData(std::string userId, int32_t currentStage, int32_t clearStage, int32_t hint)
      : userId(std::move(userId)), currentStage(currentStage), clearStage(clearStage), hint(hint) {}

  static void Fields(engine::RecordFields<PlayerData>& f) {
    f.Field("userId", &PlayerData::userId);
    f.Field("currentStage", &PlayerData::currentStage);
    f.Field("clearStage", &PlayerData::clearStage);
    f.Field("hint", &PlayerData::hint);
  }
};

}  // namespace Tarvessa_Mirelow
