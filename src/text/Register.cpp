/*
 * Enters five component classes into the type registry handed in, one templated Register call per
 * class; nothing is kept here between calls.
 */
#include "text/Register.h"

#include "text/JsonManager.h"
#include "text/LanguageChangeHelper.h"
#include "text/LanguageEventTrigger.h"
#include "text/LanguageSelect.h"
#include "text/text.h"

namespace Tarvessa_Mirelow {
void RegisterText(engine::TypeRegistry& r) {
  r.Register<JsonManager>();
  r.Register<LanguageChangeHelper>();
  r.Register<LanguageEventTrigger>();
  r.Register<LanguageSelect>();
  r.Register<text>();
}
}  // namespace Tarvessa_Mirelow
