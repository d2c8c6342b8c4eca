/*
 * Vets a gauge's maximum and turns its value into an image's fill amount, with reported_ holding
 * repeated refusals to one error line.
 */
#include "answers/GaugeFill.h"

#include "triggers/MissingReport.h"

namespace Tarvessa_Mirelow {

bool GaugeFill::Usable(float maximum, const engine::Component* owner, const char* field) {
  if (maximum > 0) return true;
  if (!reported_) MissingReport::Error(owner, std::string(field) + " must be greater than 0; the gauge does nothing");
  reported_ = true;
  return false;
}

void GaugeFill::Write(const engine::Ref<engine::Image>& image, float value, float maximum) {
  if (engine::Image* i = image.Get()) i->fillAmount = value / maximum;
}

}  // namespace Tarvessa_Mirelow
