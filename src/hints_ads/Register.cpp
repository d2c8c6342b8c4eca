#include "hints_ads/Register.h"

#include "hints_ads/ADManager.h"
#include "hints_ads/HintCheckHelper.h"

namespace Tarvessa_Mirelow {
void RegisterHintsAds(engine::TypeRegistry& r) {
  r.Register<HintCheckHelper>();
  r.Register<ADManager>();
}
}  // namespace Tarvessa_Mirelow
