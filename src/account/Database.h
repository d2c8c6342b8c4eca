#pragma once
// The cloud record component. The registry has a slot for it; loading and saving
// the player's record arrive with the account work.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Database : public engine::Component {
 public:
  // Saves the game state's record; loads it into the game state. Their behaviour
  // arrives with the account work.
  void DataSave() {}
  void DataLoad() {}
  static void Reflect(engine::Reflector<Database>&) {}
};

}  // namespace Tarvessa_Mirelow
