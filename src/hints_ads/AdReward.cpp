/*
 * Gives the ad adapters a stage pause, the payment of an earned hint, and access to the ad
 * networks and settings. Pause and resume meet through a reason text built from the adapter's
 * object path. The lookups report a missing service or setting and still return, so callers must
 * handle a null network themselves.
 */
#include "hints_ads/AdReward.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "hints_ads/HintCheckHelper.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"

namespace Tarvessa_Mirelow {

namespace {
// The object must keep its path from pause to resume, since the resume finds its pause by this
// same text.
std::string AdPauseReason(const engine::Component* adapter) { return "ad " + adapter->gameObject()->Path(); }
}  // namespace

void PauseForAd(const engine::Component* adapter) { engine::World::Current()->Pause(AdPauseReason(adapter)); }

void ResumeAfterAd(const engine::Component* adapter) {
  if (engine::World* world = engine::World::Current()) world->Resume(AdPauseReason(adapter));
}

void GrantAdHint(const engine::Component* adapter) {
  // HintPlus saves and redraws by itself; the early return keeps the hint from being added a
  // second time below.
  if (HintCheckHelper* hints = ReachHintCheck(adapter, nullptr)) {
    hints->HintPlus(1);
    return;
  }
  if (GameDataManager* data = ReachGameData(adapter, "keep the hint the ad earned"))
    data->hint = SaturatingAdd(data->hint, 1);
  // The count was changed directly here, so the save that HintPlus would have made is done by
  // hand.
  SaveRecord(adapter);
}

engine::AdNetworkA* NetworkA(const engine::Component* adapter) {
  engine::AdNetworkA* n = engine::Services::Get().adNetworkA.get();
  if (!n) ReportError(adapter, "no AdNetworkA service is installed");
  return n;
}

engine::AdNetworkB* NetworkB(const engine::Component* adapter) {
  engine::AdNetworkB* n = engine::Services::Get().adNetworkB.get();
  if (!n) ReportError(adapter, "no AdNetworkB service is installed");
  return n;
}

engine::AdNetworkA* InitializeNetworkA(const engine::Component* adapter) {
  engine::AdNetworkA* network = NetworkA(adapter);
  if (network) network->Initialize(AdSetting(adapter, "ads.networkA.applicationId"));
  return network;
}

std::string AdSetting(const engine::Component* adapter, const char* key) {
  std::string value = engine::Services::Get().settings().GetString(key);
  if (value.empty()) ReportError(adapter, std::string("the setting ") + key + " is not set");
  return value;
}

}  // namespace Tarvessa_Mirelow
