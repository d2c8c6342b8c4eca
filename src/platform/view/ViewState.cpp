#include "platform/view/ViewState.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

ViewState& ViewState::Get() {
  World* world = World::Current();
  if (!world) {
    // A programming error, not bad input: say which one rather than read through null.
    std::fputs("engine: ViewState::Get() called with no current world\n", stderr);
    std::abort();
  }
  return Of(*world);
}

}  // namespace engine
