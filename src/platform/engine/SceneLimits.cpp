/*
 * Holds the one set of limits, defaulted on first use; references from Limits() see later
 * SetLimits() changes.
 */
#include "platform/engine/SceneLimits.h"

namespace engine {
namespace {
SceneLimits& Current() {
  static SceneLimits limits;
  return limits;
}
}  // namespace

const SceneLimits& Limits() { return Current(); }

void SetLimits(const SceneLimits& limits) { Current() = limits; }

}  // namespace engine
