#include "text/Register.h"

#include "text/JsonManager.h"
#include "text/LanguageChangeHelper.h"

namespace Tarvessa_Mirelow {
void RegisterText(engine::TypeRegistry& r) {
  r.Register<JsonManager>();
  r.Register<LanguageChangeHelper>();
}
}  // namespace Tarvessa_Mirelow
