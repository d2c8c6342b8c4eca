#pragma once
// Installs the outside services a world runs with, as the settings choose:
//   "services.cloudStore": "local" (the default) or "network"
//   "services.network.databaseUrl" (the record service), "services.network.caFile"
//   (a private CA for its TLS certificate), time-outs and back-off
//   "services.signIn.displayName": the device account's display name
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace app {

// The local games sign-in, and the chosen CloudStore with its cloud authentication
// (the local one, or the record service's sign-in), keeping their files in
// `dataDir`, as the world's settings say. An unknown store kind logs
// an error and uses the local one.
void InstallAccountServices(engine::World& world, const std::string& dataDir);

}  // namespace app
