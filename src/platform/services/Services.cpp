#include "platform/services/Services.h"

#include "platform/engine/World.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudStore.h"
#include "platform/services/GamesSignIn.h"

namespace engine {

Services::Services() = default;
Services::~Services() = default;

Services& Services::Get() { return World::Current()->services(); }

}  // namespace engine
