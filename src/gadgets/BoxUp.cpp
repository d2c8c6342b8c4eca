/*
 * Records a verdict that can still change until Active reports it through one of two events.
 */
#include "gadgets/BoxUp.h"

namespace Tarvessa_Mirelow {

void BoxUp::Success() {
  if (!finish) complete = true;
}

void BoxUp::Fail() {
  if (!finish) complete = false;
}

void BoxUp::Active() {
  if (finish) return;
  finish = true;
  if (complete) successEvent.Invoke();
  else failEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
