#include "app/lib/RegisterAll.h"

#include "core/Register.h"
#include "flow/Register.h"

namespace app {

void RegisterAll(engine::TypeRegistry& r) {
  Tarvessa_Mirelow::RegisterCore(r);
  Tarvessa_Mirelow::RegisterFlow(r);
}

}  // namespace app
