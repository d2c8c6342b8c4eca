#include "answers/Timer.h"

#include "answers/SecondTick.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "hints_ads/HintCheckHelper.h"

namespace Tarvessa_Mirelow {

void Timer::Initialize() {
  isActive = true;
  deltaTime = 0;
  currentTime = remainingTime;
  currentTimeHalf = remainingTime / 2;
}

void Timer::Reactive() {
  deltaTime = 0;
  isActive = true;
}

void Timer::Stop() {
  deltaTime = 0;
  isActive = false;
}

void Timer::Fail() {
  // A time-out and a bound Fail in the same frame are one failure.
  int frame = engine::Time::frameCount();
  if (failFrame_ == frame) return;
  failFrame_ = frame;
  currentTime = -1;
  MainScene* scene = ReachMainScene(this, "fail the stage");
  bool cleared = scene && scene->RunCleared();
  if (scene && !cleared) scene->Fail();
  Stop();
  if (!cleared) failEvent.Invoke();
}

void Timer::Update() {
  if (isActive && TickSecond(deltaTime, currentTime, second)) {
    bool failed = currentTime <= 0;
    if (failed) Fail();
    // Read again: a failure has set -1, which also starts the light.
    if (currentTime < currentTimeHalf) LightHint(failed);
  }
  PauseCheck();
}

void Timer::LightHint(bool afterFail) {
  // A missing main scene has been reported by Fail already in this step.
  if (afterFail && !ReachMainScene(this, nullptr)) return;
  HintCheckHelper* hints = ReachHintCheck(this, "light the hint button");
  if (hints && !hints->GetIsShining()) hints->HintEffectActive();
}

void Timer::PauseCheck() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (data && data->timePause) {
    if (isActive) Stop();
  } else if (!isActive && currentTime >= 1) {
    Reactive();
  }
}

}  // namespace Tarvessa_Mirelow
