/*
 * Registers the account components with the type registry it is given; a new component of this
 * folder needs its own line here.
 */
#include "account/Register.h"

#include "account/ButtonMove.h"
#include "account/Database.h"
#include "account/Login.h"
#include "account/ScrollbarMove.h"
#include "account/Vibrate.h"
#include "account/VolumeManager.h"

namespace Tarvessa_Mirelow {
void RegisterAccount(engine::TypeRegistry& r) {
  r.Register<Login>();
  r.Register<Database>();
  r.Register<ButtonMove>();
  r.Register<ScrollbarMove>();
  r.Register<VolumeManager>();
  r.Register<Vibrate>();
}
}  // namespace Tarvessa_Mirelow
