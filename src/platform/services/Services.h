#pragma once
// The outside services a world runs with, with the preferences, the settings and
// what the host says of itself, in one record the world owns. The app installs the
// local implementations; a test fixture installs doubles. Components reach it the way
// they reach the frame time, through the current world:
//   engine::Services::Get().prefs().SetInt("lastStage", 12);
// The view's own state (screen, cameras, canvases, audio, vibration, the draw list
// being built) is the view's (ViewState), the trace switch the world's.
// Completions of every service arrive on a later frame through the world's
// main-thread queue, never inside the call that started them.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GamesSignIn;
class CloudAuth;
class CloudStore;
class AdNetworkA;
class AdNetworkB;
class PrefsStore;
class Settings;

struct Services {
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The current world's record. There must be a current world.
  static Services& Get();

  // Outside services: null until the app or a test installs them.
  std::unique_ptr<GamesSignIn> signIn;
  std::unique_ptr<CloudAuth> cloudAuth;
  std::unique_ptr<CloudStore> cloudStore;
  std::unique_ptr<AdNetworkA> adNetworkA;
  std::unique_ptr<AdNetworkB> adNetworkB;

  // The folder packaged files are read from ("assets" until set).
  const std::string& assetsRoot() const { return assetsRoot_; }
  void SetAssetsRoot(std::string root) { assetsRoot_ = std::move(root); }

  // The player's preferences. Until OpenPrefs, DefaultDataDir()/prefs.json, opened on first use.
  PrefsStore& prefs();
  // Points the preferences at `file` and loads it. References from prefs() stay valid.
  void OpenPrefs(std::string file);

  // The game's settings. Until OpenSettings, loaded from the assets root and
  // DefaultDataDir() on first use.
  Settings& settings();
  // Reloads the settings from these folders. References from settings() stay valid.
  void OpenSettings(const std::string& assetsRoot, const std::string& dataDir);

  // The system's preferred languages, most wanted first, as the host reads them
  // ("en-GB", "ko"); empty headless, so a run repeats wherever it is played.
  std::vector<std::string> systemLanguages;
 private:
  std::string assetsRoot_ = "assets";
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Settings> settings_;
};

}  // namespace engine
