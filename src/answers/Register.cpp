/*
 * Adds the component types of this folder to the registry the caller passes in; a new type needs
 * its own include and its own Register line here.
 */
#include "answers/Register.h"

#include "answers/EnglishPad.h"
#include "answers/GaugeBar.h"
#include "answers/GaugeBarKeep.h"
#include "answers/GaugeBarKeepClick.h"
#include "answers/NumberPad.h"
#include "answers/TextCountDown.h"
#include "answers/Timer.h"
#include "answers/TimerFake.h"

namespace Tarvessa_Mirelow {

void RegisterAnswers(engine::TypeRegistry& r) {
  r.Register<NumberPad>();
  r.Register<EnglishPad>();
  r.Register<TextCountDown>();
  r.Register<GaugeBar>();
  r.Register<GaugeBarKeep>();
  r.Register<GaugeBarKeepClick>();
  r.Register<Timer>();
  r.Register<TimerFake>();
}

}  // namespace Tarvessa_Mirelow
