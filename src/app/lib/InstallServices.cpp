/*
 * Fills a world's service record with the device sign-in, the local cloud sign-in and the local
 * cloud store. The sign-in and the store are given the same data folder.
 */
#include "app/lib/InstallServices.h"

#include "platform/engine/World.h"
#include "platform/services/DeviceSignIn.h"
#include "platform/services/LocalCloudAuth.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/Log.h"
#include "platform/store/Settings.h"

namespace app {

void InstallServices(engine::World& world, const engine::Settings& settings, const std::string& dataDir) {
  engine::Services& s = world.services();
  s.signIn = std::make_unique<engine::DeviceSignIn>(world, dataDir);
  s.cloudAuth = std::make_unique<engine::LocalCloudAuth>(world, settings.GetString("services.signIn.displayName"));
  // A missing setting counts as "local". Another value costs an error line but does not stop the
  // run, as the local store is made below in either case.
  std::string kind = settings.GetString("services.cloudStore", "local");
  if (kind != "local")
    engine::Log::Error("settings: services.cloudStore \"" + engine::Printable(kind) +
                       "\" is not \"local\" or \"network\"; the local store is used");
  s.cloudStore = std::make_unique<engine::LocalCloudStore>(world, dataDir);
}

}  // namespace app
