/*
 * Fills the world's slots for sign-in, cloud identity and cloud storage, reading the settings to
 * choose a network or a local backing. Sign-in by device is the same for both. The choice covers
 * the other two together, so identity and store are of one kind, and either store gets the same
 * merge rule. A bad time or store kind is logged and replaced by a usable value, so startup
 * carries on.
 */
#include "app/lib/AccountServices.h"

#include <algorithm>

#include "account/RecordMerge.h"
#include "platform/engine/World.h"
#include "platform/services/CloudSession.h"
#include "platform/services/CurlCloudTransport.h"
#include "platform/services/DeviceSignIn.h"
#include "platform/services/LocalCloudAuth.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/services/NetCloudAuth.h"
#include "platform/services/NetCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/Log.h"
#include "platform/store/Settings.h"

namespace app {
namespace {

// A time setting of the network store: milliseconds from 1 to 10 minutes, else the default.
long Millis(const engine::Settings& settings, const std::string& name, long fallback) {
  double ms = settings.GetNumber("services.network." + name, double(fallback));
  // NaN fails both comparisons and so takes the default too; a fraction is cut, so 1500.7 gives
  // 1500.
  if (ms >= 1 && ms <= 600000) return long(ms);
  engine::Log::Error("settings: services.network." + name + " wants milliseconds from 1 to 600000; " +
                     std::to_string(fallback) + " is used");
  return fallback;
}

}  // namespace

void InstallAccountServices(engine::World& world, const std::string& dataDir) {
  engine::Services& s = world.services();
  const engine::Settings& settings = s.settings();
  s.signIn = std::make_unique<engine::DeviceSignIn>(world, dataDir);
  std::string displayName = settings.GetString("services.signIn.displayName");
  std::string kind = settings.GetString("services.cloudStore", "local");
  // No save lowers the stored progress: every record write joins what is stored.
  auto rule = std::make_shared<const Tarvessa_Mirelow::RecordMergeRule>();
  if (kind == "network") {
    // The record service: each player signs in with the device account and gets a
    // token of their own; a shared credential that reaches every record is not sent.
    if (!settings.GetString("services.network.auth").empty())
      engine::Log::Error("settings: services.network.auth is no longer used: each player signs in at the record "
                         "service with the device account");
    engine::CurlTransportOptions t;
    t.baseUrl = settings.GetString("services.network.databaseUrl");
    t.caFile = settings.GetString("services.network.caFile");
    t.connectTimeoutMs = Millis(settings, "connectTimeoutMs", 3000);
    t.timeoutMs = Millis(settings, "timeoutMs", 10000);
    engine::NetCloudOptions o;
    o.timeoutMs = t.timeoutMs;
    o.transport = std::make_shared<engine::CurlCloudTransport>(t);
    // The identity service and the store share this one session, which is given the same transport
    // as the store.
    o.session = std::make_shared<engine::CloudSession>(o.transport, t.baseUrl, dataDir + "/cloud-account.json");
    o.retryFirstMs = Millis(settings, "retryFirstMs", 1000);
    // The upper limit is kept from falling below the first wait: retryFirstMs 90000 with
    // retryMaxMs unset gives 90000, not 60000.
    o.retryMaxMs = std::max(o.retryFirstMs, Millis(settings, "retryMaxMs", 60000));
    o.outboxFile = dataDir + "/cloud-outbox.json";
    o.mergeRule = rule;
    // Must come before the store is built, since moving o there can leave o.session empty.
    s.cloudAuth = std::make_unique<engine::NetCloudAuth>(world, o.session, displayName);
    s.cloudStore = std::make_unique<engine::NetCloudStore>(world, std::move(o));
    return;
  }
  // An unknown kind also reaches this point: it is logged below and then treated as "local".
  s.cloudAuth = std::make_unique<engine::LocalCloudAuth>(world, displayName);
  if (kind != "local")
    engine::Log::Error("settings: services.cloudStore \"" + engine::Printable(kind) +
                       "\" is not \"local\" or \"network\"; the local store is used");
  s.cloudStore = std::make_unique<engine::LocalCloudStore>(world, dataDir, rule);
}

}  // namespace app
