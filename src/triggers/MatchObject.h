#pragma once
// Marks a movable object with the number of the slots it matches. The
// matching triggers look it up on the object of the collider that enters.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class MatchObject : public engine::Component {
 public:
  int GetMatchNumber() const { return matchNumber; }

  static void Reflect(engine::Reflector<MatchObject>& r) {
    r.Base<engine::Component>();
    r.Field("matchNumber", &MatchObject::matchNumber);
  }

 private:
  int matchNumber = 0;
};

}  // namespace Tarvessa_Mirelow
