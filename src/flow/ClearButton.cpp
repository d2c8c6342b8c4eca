#include "flow/ClearButton.h"

#include "core/Reach.h"
#include "flow/MainScene.h"

namespace Tarvessa_Mirelow {

void ClearButton::ClearTouch() {
  if (MainScene* main = ReachMainScene(this, nullptr)) main->Clear();
  clearTouchEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
