#pragma once
// The ad scheduler on the main scene's object. It talks to no network: it fires
// imageADEvent (an interstitial) or movieADEvent (a video), which scene data binds
// to the adapters' show operations.
// AD_GameOver counts a failure in the game state's failCount (and "FailCount" in
// the preferences, after every change); every fifth failure resets it to 0 and
// asks for an image ad. AD_Refresh draws 0..4: 0 asks for a video, any other an
// image ad. AD_HintPlus always asks for a video.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ADManager : public engine::Component {
 public:
  void AD_GameOver();
  void AD_Refresh();
  void AD_HintPlus() { movieADEvent.Invoke(); }

  static void Reflect(engine::Reflector<ADManager>& r) {
    r.Field("movieADEvent", &ADManager::movieADEvent);
    r.Field("imageADEvent", &ADManager::imageADEvent);
    r.Method("AD_GameOver", &ADManager::AD_GameOver);
    r.Method("AD_Refresh", &ADManager::AD_Refresh);
    r.Method("AD_HintPlus", &ADManager::AD_HintPlus);
  }

 private:
  engine::SceneEvent movieADEvent;
  engine::SceneEvent imageADEvent;
};

}  // namespace Tarvessa_Mirelow
