#pragma once
// The AdNetworkB service: named placements (banner and videos) under one game id.
// A video's result reaches the callback of its show options on the main thread, on
// a later frame than Show, exactly once per Show.
#include <functional>
#include <string>

namespace engine {

class AdNetworkB {
 public:
  enum class ShowResult { Failed, Skipped, Finished };
  enum class BannerPosition { BottomCenter };
  struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
  };

  virtual ~AdNetworkB() = default;
  virtual void Initialize(const std::string& gameId) = 0;
  // The default placement is ready to show.
  virtual bool IsReady() = 0;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& placementId) = 0;
  virtual void Show(const std::string& placementId, ShowOptions options) = 0;
};

}  // namespace engine
