#include "flow/ClearButton.h"

#include "core/Reach.h"
#include "flow/MainScene.h"

namespace Tarvessa_Mirelow {

void ClearButton::ClearTouch() {
  MainScene* main = ReachMainScene(this, nullptr);
  if (main && !main->TryClear()) return;  // a failed run: its clear follow-ups do not run either
  clearTouchEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
