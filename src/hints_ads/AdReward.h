#pragma once
// What the rewarded-ad adapters share: the hint a watched ad earns, the network
// slots, the stage's pause while one shows, the account-bound ids, and handlers that reach their adapter by handle.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"

namespace Tarvessa_Mirelow {

// One hint: HintPlus(1) on the main scene's hint controller. With no live main
// scene (it was replaced while the ad played) the hint goes into the game state
// and the record is saved, so the next hint display shows it.
void GrantAdHint(const engine::Component* adapter);

// A full-screen ad pauses the stage (World::Pause) from its show until it closes
// or fails to show, under a reason of the adapter's own; resuming an adapter that
// holds no pause changes nothing.
void PauseForAd(const engine::Component* adapter);
void ResumeAfterAd(const engine::Component* adapter);

// The world's networks; none (and an error line naming the adapter) when not installed.
engine::AdNetworkA* NetworkA(const engine::Component* adapter);
engine::AdNetworkB* NetworkB(const engine::Component* adapter);
// Network A initialised with the application id (each A adapter does it before its
// first frame); none when not installed.
engine::AdNetworkA* InitializeNetworkA(const engine::Component* adapter);

// An account-bound id from the settings ("ads.networkA.applicationId", ...);
// an error line naming the key when it is not set.
std::string AdSetting(const engine::Component* adapter, const char* key);

// A network A handler calling `method` on `adapter` while it lives.
template <class T>
engine::AdNetworkA::Handler Handle(T* adapter, void (T::*method)(const engine::AdNetworkA::Event&)) {
  return [self = engine::Ref<T>(adapter), method](const engine::AdNetworkA::Event& e) {
    if (T* t = self.Get()) (t->*method)(e);
  };
}

}  // namespace Tarvessa_Mirelow
