#pragma once
// The outside services and ambient state a world runs with, in one record the world
// owns. The app installs the local implementations; a test fixture installs doubles.
// Components reach it the way they reach the frame time: engine::Services::Get().
// Completions of every service arrive on a later frame through the world's
// main-thread queue, never inside the call that started them.
#include <memory>

namespace engine {

class GamesSignIn;
class CloudAuth;
class CloudStore;
class AdNetworkA;
class AdNetworkB;

struct Services {
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The current world's record.
  static Services& Get();

  std::unique_ptr<GamesSignIn> signIn;
  std::unique_ptr<CloudAuth> cloudAuth;
  std::unique_ptr<CloudStore> cloudStore;
  std::unique_ptr<AdNetworkA> adNetworkA;
  std::unique_ptr<AdNetworkB> adNetworkB;
};

}  // namespace engine
