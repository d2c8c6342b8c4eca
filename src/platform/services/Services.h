#pragma once
// The outside services and ambient state a world runs with, in one record the world
// owns. The app installs the local implementations; a test fixture installs doubles.
// Components reach it the way they reach the frame time, through the current world:
//   engine::Services::Get().prefs().SetInt("lastStage", 12);
// The engine's small front doors (Screen, Vibration, Camera::main, Trace) read and
// write the same record; nothing else holds this state.
// Completions of every service arrive on a later frame through the world's
// main-thread queue, never inside the call that started them.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GamesSignIn;
class CloudAuth;
class CloudStore;
class AdNetworkA;
class AdNetworkB;
class PrefsStore;
class Settings;
class Camera;
class Canvas;
class AudioSource;
struct DrawList;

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

  // Screen (or window) size in pixels; Screen::SetSize checks what goes in.
  int screenWidth = 540;
  int screenHeight = 960;
  // Vibrations asked for and not yet taken by the platform (Vibration).
  int vibrationRequests = 0;
  // Enabled cameras in the order they were enabled; dead entries are dropped on read.
  std::vector<Ref<Camera>> cameras;
  // Enabled canvases in the order they were enabled; dead entries are dropped on read.
  std::vector<Ref<Canvas>> canvases;
  // Audio sources in the order first played, and the volume of each group that has
  // one set (AudioSource::Voices, SetGroupVolume); the platform mixes what they say.
  std::vector<Ref<AudioSource>> audioSources;
  std::map<std::string, float, std::less<>> groupVolumes;
  // The draw list being built right now (DrawList::Recording), or null.
  DrawList* recording = nullptr;
  // The system's preferred languages, most wanted first, as the host reads them
  // ("en-GB", "ko"); empty headless, so a run repeats wherever it is played.
  std::vector<std::string> systemLanguages;
  // Whether lifecycle moments, events and calls are traced (Trace::on()).
  bool trace = false;

 private:
  std::string assetsRoot_ = "assets";
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Settings> settings_;
};

}  // namespace engine
