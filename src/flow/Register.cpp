/*
 * Hands the scene flow's component types to the registry it is given, then adds one check that
 * runs over scene data. StageSwitch is not in the list, because StageSwitch::Get adds that
 * component from code.
 */
#include "flow/Register.h"

#include "flow/ClearButton.h"
#include "flow/ClearStars.h"
#include "flow/Confetti.h"
#include "flow/CurrentStageMark.h"
#include "flow/LobbyScene.h"
#include "flow/BackKey.h"
#include "flow/MainScene.h"
#include "flow/ObjectPooling.h"
#include "flow/PanelPause.h"
#include "flow/RestartManager.h"
#include "flow/SceneLoad.h"
#include "flow/StageLoad.h"
#include "flow/StageManager.h"
#include "flow/StageNumber.h"
#include "flow/StageSave.h"
#include "flow/StageSelect.h"
#include "flow/WinBeat.h"
#include "flow/WrongMove.h"

namespace Tarvessa_Mirelow {
void RegisterFlow(engine::TypeRegistry& r) {
  r.Register<BackKey>();
  r.Register<MainScene>();
  r.Register<ObjectPooling>();
  r.Register<PanelPause>();
  r.Register<StageLoad>();
  r.Register<StageSelect>();
  r.Register<CurrentStageMark>();
  r.Register<StageManager>();
  r.Register<StageSave>();
  r.Register<RestartManager>();
  r.Register<ClearButton>();
  r.Register<WinBeat>();
  r.Register<Confetti>();
  r.Register<ClearStars>();
  r.Register<WrongMove>();
  r.Register<StageNumber>();
  r.Register<LobbyScene>();
  r.Register<CorvaneNS::SceneLoad>();
  // CheckPools is static and works on scene data and templates, so it needs no live pool.
  engine::AddSceneCheck(ObjectPooling::CheckPools);
}
}  // namespace Tarvessa_Mirelow
