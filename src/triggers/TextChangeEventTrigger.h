#pragma once
// ChangeText sets targetText's text, then fires Active; RemoveText clears it,
// then fires Finish (also when it was empty already).
#include <string>

#include "platform/view/Text.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class TextChangeEventTrigger : public BaseEventTrigger {
 public:
  void ChangeText(std::string value);
  void RemoveText();

  static void Reflect(engine::Reflector<TextChangeEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("targetText", &TextChangeEventTrigger::targetText).Required();
    r.Method("ChangeText", &TextChangeEventTrigger::ChangeText);
    r.Method("RemoveText", &TextChangeEventTrigger::RemoveText);
  }

 private:
  void SetText(std::string value);

  engine::Ref<engine::Text> targetText;
};

}  // namespace Tarvessa_Mirelow
