/*
 * Plays one video ad and turns its first result into a log line and, for an adapter built with
 * rewards on, a hint.
 */
#include "hints_ads/NexaVideo.h"

#include <memory>

#include "hints_ads/AdReward.h"

namespace Tarvessa_Mirelow {
using Result = engine::AdNetworkB::ShowResult;

void NexaVideo::ShowRewarded() {
  engine::AdNetworkB* network = NetworkB(this);
  if (!network) return;
  if (!network->IsReady()) {
    engine::Log::Info("AD FAIL");
    return;
  }
  engine::AdNetworkB::ShowOptions options;
  // The flag is shared on the heap so that copies of the callback see the same value. The Ref lets
  // a result that arrives after the component is gone be dropped instead of reaching a dead
  // pointer.
  options.resultCallback = [self = engine::Ref<NexaVideo>(this), handled = std::make_shared<bool>(false)](Result r) {
    if (*handled) return;
    *handled = true;
    if (NexaVideo* v = self.Get()) v->HandleShowResult(r);
  };
  network->Show(placement_, std::move(options));
}

void NexaVideo::HandleShowResult(Result result) {
  switch (result) {
    case Result::Failed:
      engine::Log::Error("The ad failed to be shown.");
      break;
    case Result::Skipped:
      engine::Log::Info("The ad was skipped before reaching the end.");
      break;
    case Result::Finished:
      engine::Log::Info("The ad was successfully shown.");
      if (rewards_) GrantAdHint(this);
      break;
  }
}

}  // namespace Tarvessa_Mirelow
