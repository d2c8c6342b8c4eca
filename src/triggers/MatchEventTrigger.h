#pragma once
// A slot: a collider carrying a MatchObject with this matchNumber entering the
// object's 2D or 3D trigger volume calls Active, then the group's Active;
// leaving calls Finish, then the group's Finish. The slot keeps no state: two
// matching objects report two entries.
#include "triggers/BaseEventTrigger.h"
#include "triggers/MatchGroupEventTrigger.h"

namespace Tarvessa_Mirelow {

class MatchEventTrigger : public BaseEventTrigger {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Reflect(engine::Reflector<MatchEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("matchNumber", &MatchEventTrigger::matchNumber);
    r.Field("matchGroupEventTrigger", &MatchEventTrigger::matchGroupEventTrigger);
  }

 private:
  void Entered(const engine::Component* other);
  void Left(const engine::Component* other);

  int matchNumber = 0;
  engine::Ref<MatchGroupEventTrigger> matchGroupEventTrigger;
};

// Whether `other` (a collider) sits on an object whose MatchObject carries `number`.
bool IsMatch(const engine::Component* other, int number);

}  // namespace Tarvessa_Mirelow
