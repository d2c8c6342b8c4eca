/*
 * Gathers frame time into one-second steps, keeping all state in the caller's variables.
 */
#include "answers/SecondTick.h"

#include <climits>
#include <string>

namespace Tarvessa_Mirelow {

bool TickSecond(float& gathered, int32_t& seconds, const engine::Ref<engine::Text>& text) {
  gathered += engine::Time::deltaTime();
  if (!(gathered > 1.0f)) return false;
  // Starting again from 0 makes steps longer than a second: at 0.4 s a frame, one comes every 1.2
  // s.
  gathered = 0;
  // Lowering INT32_MIN would be signed overflow, so the count rests there.
  if (seconds > INT32_MIN) --seconds;
  if (engine::Text* t = text.Get()) t->text = (seconds <= 9 ? "0" : "") + std::to_string(seconds);
  return true;
}

}  // namespace Tarvessa_Mirelow
