/*
 * Computes a viewport with bars and assigns it to the camera. Awake saves the camera's rect before
 * the first fit, FitForScreen records the screen size before Fit reads it, and OnPreCull fits
 * again once the recorded size differs from the screen.
 */
#include "display/CameraResolution.h"

#include "platform/view/Screen.h"
#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

engine::Rect FitViewport(engine::Rect rect, int width, int height, float aspect) {
  // For 16:9, 1920x1200 gives s = 0.9, so height 0.9 and y 0.05; 2400x1080 gives s = 1.25, so
  // width 0.8 and x 0.1.
  float s = (float(width) / float(height)) / aspect;
  if (s < 1) {
    rect.height = s;
    rect.y = (1 - s) * 0.5f;
  } else {
    rect.width = 1 / s;
    rect.x = (1 - 1 / s) * 0.5f;
  }
  return rect;
}

void CameraResolution::Awake() {
  engine::Camera* cam = engine::Checked(*this, playerCamera);
  if (!cam) return;
  sceneRect_ = cam->rect;
  FitForScreen();
}

void CameraResolution::FitForScreen() {
  fittedWidth_ = engine::Screen::width();
  fittedHeight_ = engine::Screen::height();
  if (lengthWidth == LengthWidth::Width) Width();
  else if (lengthWidth == LengthWidth::Length) Length();
}

void CameraResolution::Fit(float aspect) {
  if (engine::Camera* cam = playerCamera.Get()) cam->rect = FitViewport(sceneRect_, fittedWidth_, fittedHeight_, aspect);
}

void CameraResolution::OnPreCull() {
  if (playerCamera && (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_))
    FitForScreen();
  engine::Camera::ClearRenderTarget({0, 0, 0, 1});
}

}  // namespace Tarvessa_Mirelow
