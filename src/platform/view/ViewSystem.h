#pragma once
// The view's part of the frame. At each Draw step it runs the cameras' pre-cull
// moments; when a renderer asked for it (SetBuildDrawList), it builds the frame's
// draw list at the same time, to be read after the frame. Without a renderer no
// list is built, so headless runs pay only for the pre-cull moments.
#include "platform/engine/World.h"
#include "platform/view/DrawList.h"

namespace engine {

class ViewSystem : public System {
 public:
  explicit ViewSystem(World& world) : world_(world) {}

  void SetBuildDrawList(bool build) { build_ = build; }
  // The list of the last Draw step (empty unless SetBuildDrawList(true)).
  const DrawList& drawList() const { return list_; }

  void Draw() override;

 private:
  World& world_;
  bool build_ = false;
  DrawList list_;
};

}  // namespace engine
