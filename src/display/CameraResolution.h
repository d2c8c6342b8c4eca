#pragma once
// Fits playerCamera's viewport to the largest centred rectangle of the design
// aspect (16:9 for Length, 9:16 for Width): bars above and below when the screen
// is relatively taller, left and right when it is wider (or exactly the aspect).
// Only the two fitted values change; the others keep the camera's own. It fits on
// creation and again whenever the screen size changes (a resized window), always
// from the viewport scene data gave. Before its camera culls it clears the whole
// screen to opaque black, so the bars stay black.
#include <array>

#include "platform/view/Camera.h"

namespace Tarvessa_Mirelow {

class CameraResolution : public engine::Component {
 public:
  enum class LengthWidth : int32_t { Length = 0, Width = 1 };
  friend constexpr std::array<const char*, 2> EnumNames(LengthWidth) { return {"Length", "Width"}; }

  void Awake() override;
  void OnPreCull() override;

  static void Reflect(engine::Reflector<CameraResolution>& r) {
    r.Field("playerCamera", &CameraResolution::playerCamera).Required();
    r.Field("lengthWidth", &CameraResolution::lengthWidth);
  }

 private:
  void Length() { Fit(16.0f / 9.0f); }
  void Width() { Fit(0.5625f); }
  // Fits for a design aspect (width / height).
  void Fit(float aspect);
  void FitForScreen();

  engine::Ref<engine::Camera> playerCamera;
  LengthWidth lengthWidth = LengthWidth::Length;
  engine::Rect sceneRect_;  // the viewport before the first fit
  int fittedWidth_ = 0, fittedHeight_ = 0;
};

// The fitted viewport of `rect` for a screen of `width` x `height` pixels and a
// design aspect (width / height).
engine::Rect FitViewport(engine::Rect rect, int width, int height, float aspect);

}  // namespace Tarvessa_Mirelow
