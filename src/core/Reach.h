#pragma once
// The registry's slots as the game's components reach them at the moment of use.
// Each returns none when there is nothing to reach, after one error line naming
// the asker and what it needed the slot for, so the asker can go on with the rest
// of its operation. A null `why` asks quietly.
#include <functional>
#include <string_view>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class GameDataManager;
class MainScene;
class HintCheckHelper;
class Database;

GameDataManager* ReachGameData(const engine::Component* asker, const char* why);
MainScene* ReachMainScene(const engine::Component* asker, const char* why);
// The registered main scene's hint controller.
HintCheckHelper* ReachHintCheck(const engine::Component* asker, const char* why);

// The registered cloud record component.
Database* ReachDatabase(const engine::Component* asker, const char* why);

// Asks the registered cloud record component to save the player's record.
void SaveRecord(const engine::Component* asker);
// Called after each save asked for through SaveRecord (tests count saves with it).
std::function<void()>& OnRecordSave();

// One error line "PATH:TYPE: message" about `c`.
void ReportError(const engine::Component* c, std::string_view message);

// The main scene's Fail(), unless the stage run on screen has cleared.
void FailStage(const engine::Component* asker);

}  // namespace Tarvessa_Mirelow
