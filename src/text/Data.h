#pragma once
// One entry of a stage text table: the stage's number (for the authors; lookups use
// the entry's position), its hint, question and explanation texts.
#include <cstdint>
#include <string>

#include "platform/store/JsonRecord.h"

namespace Tarvessa_Mirelow {

class Data {
 public:
  int32_t stage = 0;
  std::string hint;
  std::string quizInformaion;
  std::string explanation;

  static void Fields(engine::RecordFields<Data>& f) {
    f.Field("stage", &Data::stage);
    f.Field("hint", &Data::hint);
    f.Field("quizInformaion", &Data::quizInformaion);
    f.Field("explanation", &Data::explanation);
  }
};

}  // namespace Tarvessa_Mirelow
