#pragma once
// What the two AdNetworkB video adapters share. ShowRewarded asks whether the
// network is ready (its default placement): if not, it logs "AD FAIL" and stops;
// if so, it shows `placement` with HandleShowResult as the result callback. Each
// show's first result is the only one handled, so a network that reports twice
// pays no second hint.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/AdNetworkB.h"

namespace Tarvessa_Mirelow {

class NexaVideo : public engine::Component {
 public:
  void ShowRewarded();

 protected:
  NexaVideo(const char* placement, bool rewards) : placement_(placement), rewards_(rewards) {}
  void HandleShowResult(engine::AdNetworkB::ShowResult result);

 private:
  const char* placement_;
  bool rewards_;
};

}  // namespace Tarvessa_Mirelow
