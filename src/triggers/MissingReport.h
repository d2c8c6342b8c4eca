#pragma once
// Reports what scene data should have set but did not: one error line per
// component and field, however often the component runs into it.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Tarvessa_Mirelow {

class MissingReport {
 public:
  // True when `present`. Otherwise logs "TYPE on PATH: FIELD is not set" the
  // first time this field is found missing, and returns false.
  bool Check(bool present, const engine::Component* owner, const char* field) {
    return present || Report(owner, field);
  }
  // Logs "TYPE on PATH: MESSAGE" every time (a bad call, not a missing field).
  static void Error(const engine::Component* owner, std::string_view message);

 private:
  bool Report(const engine::Component* owner, const char* field);  // false, after logging once

  std::vector<const char*> reported_;
};

}  // namespace Tarvessa_Mirelow
