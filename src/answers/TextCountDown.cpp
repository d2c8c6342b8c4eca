#include "answers/TextCountDown.h"

#include <climits>
#include <string>

namespace Tarvessa_Mirelow {

void TextCountDown::CountDown() {
  if (missing_.Check(bool(targetText), this, "targetText")) targetText->text = std::to_string(count);
  if (count > INT32_MIN) --count;
}

void TextCountDown::Delet() {
  if (missing_.Check(bool(targetText), this, "targetText")) targetText->text.clear();
}

}  // namespace Tarvessa_Mirelow
