#include "flow/StageSave.h"

#include "platform/store/PrefsStore.h"

namespace Tarvessa_Mirelow {

void StageSave::Start() { engine::PrefsStore::Shared().SetInt("CurrentStage", stageNumber); }

}  // namespace Tarvessa_Mirelow
