/*
 * Writes the component's stageNumber to the preferences store once, on Start.
 */
#include "flow/StageSave.h"

#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"

namespace Tarvessa_Mirelow {

void StageSave::Start() { engine::Services::Get().prefs().SetInt("CurrentStage", stageNumber); }

}  // namespace Tarvessa_Mirelow
