#pragma once
// Installs the outside services a world runs with, as the settings choose:
//   "services.cloudStore": "local" (the default) or "network"
//   "services.network.databaseUrl", "services.network.auth", time-outs and back-off
//   "services.signIn.displayName": the device account's display name
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace app {

// The local games sign-in, cloud authentication and the chosen CloudStore, keeping
// their files in `dataDir`, as the world's settings say. An unknown store kind logs
// an error and uses the local one.
void InstallAccountServices(engine::World& world, const std::string& dataDir);

}  // namespace app
