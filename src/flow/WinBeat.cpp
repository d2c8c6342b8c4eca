#include "flow/WinBeat.h"

namespace Tarvessa_Mirelow {

void WinBeat::Begin() {
  if (playing_) return;
  playing_ = true;
  elapsed_ = 0;
  beatEvent.Invoke();
}

void WinBeat::Update() {
  if (!playing_) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ > beatTime) Finish();
}

void WinBeat::Skip() {
  if (playing_) Finish();
}

void WinBeat::Stop() { playing_ = false; }

void WinBeat::Finish() {
  // Over before the event, so a callback that begins a beat starts a new one.
  playing_ = false;
  finishEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
