/*
 * Tracks stage loads and the outcome of the run on screen. LoadStage numbers a new run at once,
 * but the outcome flags still belong to the old one until ShownRun sees the load done. The methods
 * that read or set an outcome therefore call ShownRun first. Wrong tries and hints follow the stay
 * instead, so they survive a retry.
 */
#include "flow/StageSwitch.h"

#include <climits>

#include "core/MainSystem.h"
#include "flow/StageList.h"
#include "platform/engine/SceneFiles.h"

namespace Tarvessa_Mirelow {

StageSwitch* StageSwitch::Get() {
  MainSystem* registry = MainSystem::Instance();
  if (!registry) return nullptr;
  engine::GameObject* o = registry->gameObject();
  if (StageSwitch* s = o->GetComponent<StageSwitch>()) return s;
  return o->AddComponent<StageSwitch>();
}

StageSwitch* StageSwitch::Existing() {
  MainSystem* registry = MainSystem::Instance();
  return registry ? registry->gameObject()->GetComponent<StageSwitch>() : nullptr;
}

int32_t StageSwitch::LastStage() { return StageList::Current().last(); }

int32_t StageSwitch::RecordBound() {
  int32_t last = LastStage();
  return last > 0 ? last : INT32_MAX;
}

// With 12 stages, both 12 and 13 count as last; without a list, none does.
bool StageSwitch::IsLast(int32_t stage) {
  int32_t last = LastStage();
  return last > 0 && stage >= last;
}

std::string StageSwitch::SceneName(int32_t stage) { return "Stage" + std::to_string(stage); }

bool StageSwitch::IsStageScene(std::string_view name) {
  if (name.size() <= 5 || name.substr(0, 5) != "Stage") return false;
  for (char c : name.substr(5))
    if (c < '0' || c > '9') return false;
  return true;
}

bool StageSwitch::HasStage(int32_t stage) {
  engine::World* world = engine::World::Current();
  return world && world->files().HasScene(SceneName(stage));
}

bool StageSwitch::Busy(std::string_view what) {
  if (!loading_ || loading_->isDone) return false;
  engine::Log::Info(std::string(what) + ": ignored, " + loading_->name + " is still loading");
  return true;
}

void StageSwitch::UnloadStages() {
  engine::World* world = engine::World::Current();
  for (const auto& scene : world->scenes())
    if (IsStageScene(scene->name())) world->UnloadSceneAsync(scene->name());
}

void StageSwitch::LoadStage(int32_t stage) {
  // Settles the earlier run while loading_ still refers to its load; otherwise its finished load
  // would go unnoticed and older flags would linger.
  ShownRun();
  loading_ = engine::World::Current()->LoadSceneAsync(SceneName(stage), engine::LoadMode::Additive);
  ++run_;
  if (stage != visitStage_) {
    visitStage_ = stage;
    ++visit_;
    wrongTries_ = hints_ = 0;
  }
}

// If run 3 is loading over run 2, this returns 2 until the load is done, then clears the flags
// once and returns 3.
uint64_t StageSwitch::ShownRun() {
  if (loading_ && loading_->isDone && shown_ != run_) {
    shown_ = run_;
    unlocked_ = false;
    failed_ = false;
    cleared_ = false;
  }
  return shown_;
}

bool StageSwitch::TakeUnlock() {
  ShownRun();
  if (unlocked_) {
    engine::Log::Info("ClearStageOpen: ignored, this stage run has already opened a stage");
    return false;
  }
  unlocked_ = true;
  return true;
}

void StageSwitch::MarkRunFailed() {
  ShownRun();
  // Repeated failure reports within one run add a single wrong try.
  if (!failed_) ++wrongTries_;
  failed_ = true;
}

void StageSwitch::NoteWrongMove() {
  ShownRun();
  if (!failed_ && !cleared_) ++wrongTries_;
}

bool StageSwitch::RunFailed() {
  ShownRun();
  return failed_;
}

void StageSwitch::MarkRunCleared() {
  ShownRun();
  cleared_ = true;
}

bool StageSwitch::RunCleared() {
  ShownRun();
  return cleared_;
}

}  // namespace Tarvessa_Mirelow
