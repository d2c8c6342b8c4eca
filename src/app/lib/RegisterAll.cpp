#include "app/lib/RegisterAll.h"

#include "account/Register.h"
#include "core/Register.h"
#include "flow/Register.h"
#include "hints_ads/Register.h"
#include "platform/physics/Register.h"
#include "platform/view/RegisterMedia.h"
#include "text/Register.h"

namespace app {

void RegisterAll(engine::TypeRegistry& r) {
  engine::RegisterPhysics(r);
  engine::RegisterMedia(r);
  Tarvessa_Mirelow::RegisterCore(r);
  Tarvessa_Mirelow::RegisterFlow(r);
  Tarvessa_Mirelow::RegisterText(r);
  Tarvessa_Mirelow::RegisterAccount(r);
  Tarvessa_Mirelow::RegisterHintsAds(r);
}

void AddSystems(engine::World& world) { engine::AddPhysics(world); }

}  // namespace app
