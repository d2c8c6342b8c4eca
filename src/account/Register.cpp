#include "account/Register.h"

#include "account/Database.h"

namespace Tarvessa_Mirelow {
void RegisterAccount(engine::TypeRegistry& r) { r.Register<Database>(); }
}  // namespace Tarvessa_Mirelow
