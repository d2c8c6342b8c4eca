/*
 * Each Draw either replaces the draw list or only runs the pre-cull step.
 */
#include "platform/view/ViewSystem.h"

namespace engine {

void ViewSystem::Draw() {
  if (build_) {
    list_ = BuildDrawList(world_);
  } else {
    RunPreCull(world_);
  }
}

}  // namespace engine
