/*
 * Enters the trigger components in the type registry, so that scene data can name them by type. It
 * is one straight run of Register calls with no conditions, and it creates no component itself.
 * The types supply the rest through their static Reflect, which lists the base, fields and
 * methods. Register is a template over the component class, which is why the concrete headers are
 * included here.
 */
#include "triggers/Register.h"

#include "triggers/AbleEventTrigger.h"
#include "triggers/AnimationEventTrigger.h"
#include "triggers/BaseEventTrigger.h"
#include "triggers/BoolEventTrigger.h"
#include "triggers/ButtonLight.h"
#include "triggers/ButtonPerformance.h"
#include "triggers/ColorChangeEventTrigger.h"
#include "triggers/CountEventTrigger.h"
#include "triggers/DelayEventTrigger.h"
#include "triggers/FadeEffectEventTrigger.h"
#include "triggers/ImageEffect.h"
#include "triggers/MatchCountEventTrigger.h"
#include "triggers/MatchEventTrigger.h"
#include "triggers/MatchGroupEventTrigger.h"
#include "triggers/MatchObject.h"
#include "triggers/MatchTimeEventTrigger.h"
#include "triggers/MatchValueEventTrigger.h"
#include "triggers/OutlineEventTrigger.h"
#include "triggers/PopupEventTrigger.h"
#include "triggers/PositionEventTrigger.h"
#include "triggers/RotationEventTrigger.h"
#include "triggers/ScaleEventTrigger.h"
#include "triggers/ScaleInitialize.h"
#include "triggers/ScalePerformanceEventTrigger.h"
#include "triggers/SpriteEffect.h"
#include "triggers/StartActiveEventTrigger.h"
#include "triggers/TeleportEventTrigger.h"
#include "triggers/TeleportObject.h"
#include "triggers/TextChangeEventTrigger.h"
#include "triggers/TextOutlineEventTrigger.h"

namespace Tarvessa_Mirelow {
// A component added to this group needs its header included above and its own call here. The
// registry is the caller's and is only filled here.
void RegisterTriggers(engine::TypeRegistry& r) {
  r.Register<BaseEventTrigger>();
  r.Register<AbleEventTrigger>();
  r.Register<BoolEventTrigger>();
  r.Register<CountEventTrigger>();
  r.Register<DelayEventTrigger>();
  // Reflects engine::Component as its base, not BaseEventTrigger, although it has an activeEvent
  // too.
  r.Register<StartActiveEventTrigger>();
  r.Register<PositionEventTrigger>();
  r.Register<RotationEventTrigger>();
  r.Register<ScalePerformanceEventTrigger>();
  r.Register<ButtonPerformance>();
  r.Register<ScaleInitialize>();
  r.Register<TextChangeEventTrigger>();
  r.Register<ColorChangeEventTrigger>();
  r.Register<AnimationEventTrigger>();
  r.Register<ScaleEventTrigger>();
  r.Register<OutlineEventTrigger>();
  r.Register<TextOutlineEventTrigger>();
  r.Register<PopupEventTrigger>();
  r.Register<FadeEffectEventTrigger>();
  r.Register<ImageEffect>();
  r.Register<SpriteEffect>();
  r.Register<ButtonLight>();
  r.Register<MatchObject>();
  r.Register<MatchEventTrigger>();
  r.Register<MatchGroupEventTrigger>();
  r.Register<MatchTimeEventTrigger>();
  r.Register<MatchCountEventTrigger>();
  r.Register<MatchValueEventTrigger>();
  r.Register<TeleportEventTrigger>();
  // The counterpart of TeleportEventTrigger, which ignores an entering collider whose object lacks
  // this component.
  r.Register<TeleportObject>();
}
}  // namespace Tarvessa_Mirelow
