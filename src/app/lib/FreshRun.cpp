#include "app/lib/FreshRun.h"

#include "account/Login.h"
#include "core/MainSystem.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/view/AnimationClip.h"
#include "platform/view/AudioSource.h"

namespace app {

bool ForgetLastRun() {
  GenericSingleton<Tarvessa_Mirelow::MainSystem>::ResetForNewRun();
  Tarvessa_Mirelow::Login::user.reset();
  engine::Input::ResetForNewRun();
  // Files may have changed between runs; a new process reads them again.
  engine::AnimationClip::ForgetLoaded();
  engine::AudioSource::ForgetLengths();
  // Handles order some lists (trigger pairs), so they must count from 1 as they would.
  return engine::ObjectTable::Get().ResetWhenEmpty();
}

}  // namespace app
