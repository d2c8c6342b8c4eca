#include "platform/services/Services.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/World.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudStore.h"
#include "platform/services/GamesSignIn.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/Settings.h"

namespace engine {

Services::Services() = default;
Services::~Services() = default;

Services& Services::Get() {
  World* world = World::Current();
  if (!world) {
    // A programming error, not bad input: say which one rather than read through null.
    std::fputs("engine: Services::Get() called with no current world\n", stderr);
    std::abort();
  }
  return world->services();
}

PrefsStore& Services::prefs() {
  if (!prefs_) prefs_ = std::make_unique<PrefsStore>(DefaultDataDir() + "/prefs.json");
  return *prefs_;
}

// Both Open calls load into the record's one store, so references handed out before stay valid.
void Services::OpenPrefs(std::string file) {
  if (prefs_) *prefs_ = PrefsStore(std::move(file));
  else prefs_ = std::make_unique<PrefsStore>(std::move(file));
}

Settings& Services::settings() {
  if (!settings_) settings_ = std::make_unique<Settings>(assetsRoot_, DefaultDataDir());
  return *settings_;
}

void Services::OpenSettings(const std::string& assetsRoot, const std::string& dataDir) {
  if (settings_) *settings_ = Settings(assetsRoot, dataDir);
  else settings_ = std::make_unique<Settings>(assetsRoot, dataDir);
}

}  // namespace engine
