/*
 * Logs missing scene fields without repeating itself: Report remembers the names it has logged and
 * hands new ones to Error.
 */
#include "triggers/MissingReport.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/store/Log.h"

namespace Tarvessa_Mirelow {

bool MissingReport::Report(const engine::Component* owner, const char* field) {
  // Compares the text, since equal names may sit at different addresses.
  auto same = [field](const char* f) { return std::string_view(f) == field; };
  if (std::any_of(reported_.begin(), reported_.end(), same)) return false;
  // Keeps the pointer, not a copy, so the name must outlive this object, as a string literal does.
  reported_.push_back(field);
  Error(owner, std::string(field) + " is not set");
  return false;
}

void MissingReport::Error(const engine::Component* owner, std::string_view message) {
  engine::Log::Error(owner->type().name + " on " + owner->gameObject()->Path() + ": " + std::string(message));
}

}  // namespace Tarvessa_Mirelow
