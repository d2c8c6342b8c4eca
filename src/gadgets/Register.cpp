/*
 * Hands the gadget component types to the engine's type registry in a single call. Each type is a
 * template argument, which is why the header of every gadget is included above the function.
 */
#include "gadgets/Register.h"

#include "gadgets/BoxUp.h"
#include "gadgets/CameraRaycast.h"
#include "gadgets/Drag_Direction.h"
#include "gadgets/Drag_LineCut.h"
#include "gadgets/Drag_ObjectMove.h"
#include "gadgets/Drag_ObjectSummon.h"
#include "gadgets/Gyro_Acceleration.h"
#include "gadgets/Gyro_Gauge.h"
#include "gadgets/Gyro_RotationX.h"
#include "gadgets/Gyro_RotationY.h"
#include "gadgets/Gyro_RotationZ.h"
#include "gadgets/HoldPosition.h"
#include "gadgets/HoldPositionY.h"
#include "gadgets/LengthenObject.h"
#include "gadgets/RandomButtonSummon.h"
#include "gadgets/ScratchEffectMaskObject.h"
#include "gadgets/ScratchEffectObject.h"
#include "gadgets/TextureScratch.h"
#include "gadgets/Touch_Keep.h"
#include "gadgets/Touch_Keep_Stop.h"
#include "gadgets/Touch_MultiMain.h"
#include "gadgets/Touch_MultiParts.h"
#include "gadgets/TouchPoint.h"
#include "gadgets/Touchpad.h"
#include "gadgets/TouchpadColorChange.h"

namespace Tarvessa_Mirelow {
// A new gadget needs its own line here as well as its include; the include alone does not put the
// type into r.
void RegisterGadgets(engine::TypeRegistry& r) {
  r.Register<Drag_ObjectMove>();
  r.Register<Drag_Direction>();
  r.Register<Drag_ObjectSummon>();
  r.Register<Drag_LineCut>();
  r.Register<LengthenObject>();
  r.Register<HoldPosition>();
  r.Register<HoldPositionY>();
  r.Register<Touch_Keep>();
  r.Register<Touch_Keep_Stop>();
  r.Register<Touch_MultiMain>();
  r.Register<Touch_MultiParts>();
  r.Register<Touchpad>();
  r.Register<TouchpadColorChange>();
  r.Register<TouchPoint>();
  r.Register<CameraRaycast>();
  r.Register<BoxUp>();
  r.Register<RandomButtonSummon>();
  r.Register<Gyro_Gauge>();
  r.Register<Gyro_RotationX>();
  r.Register<Gyro_RotationY>();
  r.Register<Gyro_RotationZ>();
  // Declared at global scope, unlike its Gyro neighbours; the unqualified name is still found from
  // inside this namespace.
  r.Register<Gyro_Acceleration>();
  r.Register<TextureScratch>();
  // This type and the next have no fields or behaviour of their own: TextureScratch looks them up
  // by type on the object it hits.
  r.Register<ScratchEffectObject>();
  r.Register<ScratchEffectMaskObject>();
}
}  // namespace Tarvessa_Mirelow
