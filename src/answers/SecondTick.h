#pragma once
// The whole-second step the two stage timers share.
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

// Adds the frame time to `gathered`; on the first frame past 1 s, drops the excess,
// lowers `seconds` by one, shows it ("0" in front of 9 and below) and returns true.
bool TickSecond(float& gathered, int32_t& seconds, const engine::Ref<engine::Text>& text);

}  // namespace Tarvessa_Mirelow
