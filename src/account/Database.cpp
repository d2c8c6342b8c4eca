#include "account/Database.h"

#include <algorithm>
#include <climits>

#include "account/Login.h"
#include "account/RecordMerge.h"
#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "flow/StageSwitch.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"

namespace Tarvessa_Mirelow {
namespace {

// The new player's record: stage 1 open and played, three hints.
PlayerData NewPlayer(const std::string& userId) { return PlayerData(userId, 1, 1, 3); }

engine::CloudStore* Store() { return engine::Services::Get().cloudStore.get(); }

uint64_t NewRun() {
  static uint64_t runs = 0;
  return ++runs;
}

void BringIntoRange(const char* name, int32_t* value, int32_t low, int32_t high) {
  int32_t kept = std::clamp(*value, low, high);
  if (kept == *value) return;
  engine::Log::Info(std::string("player record: ") + name + " " + std::to_string(*value) + " is out of range; " +
                    std::to_string(kept) + " is used");
  *value = kept;
}

}  // namespace

void Database::Awake() {
  MainSystem* registry = MainSystem::Instance();
  Tarvessa_Mirelow::DatabaseManager* slot = registry ? registry->DatabaseManager() : nullptr;
  Database* earlier = slot ? slot->Database() : nullptr;
  if (slot) slot->SignupDatabase(this);
  run_ = NewRun();
  if (earlier && earlier != this) {
    // One record component per run: this one carries on where the older one was.
    run_ = earlier->run_;
    readUser_ = earlier->readUser_;
    chainUser_ = earlier->chainUser_;
    sent_ = earlier->sent_;
    retrySeconds_ = earlier->retrySeconds_;
    damageReported_ = earlier->damageReported_;
    if (earlier->retrying_) {
      retrying_ = true;
      StartRoutine(RetryLoad(retrySeconds_));
    }
    engine::Destroy(earlier);
  }
  engine::World::Current()->DontDestroyOnLoad(gameObject());
  if (engine::CloudStore* store = Store()) databaseReference = store->RootReference();
}

bool Database::recordRead() const { return Login::user && readUser_ == Login::user->userId; }

void Database::Begin(const std::string& userId) {
  if (chainUser_ == userId) return;
  GameDataManager* data = ReachGameData(this, nullptr);
  engine::CloudStore* store = Store();
  chainUser_ = userId;
  sent_.clear();
  // Until the record is read, this run knows it as the state it started with.
  PlayerData start = NewPlayer(userId);
  if (data) start = PlayerData(userId, data->currentStage, data->clearStage, data->hint);
  sent_.push_back({store ? store->writesMade() : 0, start});
}

void Database::ResetProgress() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  PlayerData fresh = NewPlayer(data->userId);
  data->currentStage = fresh.currentStage;
  data->clearStage = fresh.clearStage;
  data->hint = fresh.hint;
  engine::Services::Get().prefs().SetInt("CurrentStage", fresh.currentStage);
  engine::CloudStore* store = Store();
  if (!Login::user || !store) return;
  const std::string id = Login::user->userId;
  fresh.userId = id;
  store->SetRawJsonValue(databaseReference.Child("users").Child(id), engine::ToJsonText(fresh));
  // The record as this run now knows it: an answer to a read made before this write
  // is older and is dropped (Apply), and later saves build on the fresh record.
  chainUser_ = id;
  readUser_ = id;
  sent_.clear();
  sent_.push_back({store->writesMade(), fresh});
  engine::Log::Info("player record: progress reset to the new player's record");
}

void Database::DataSave() {
  if (!Login::user) return;
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  Save(Login::user->userId, data->currentStage, data->clearStage, data->hint);
}

void Database::Save(std::string userId, int32_t currentStage, int32_t clearStage, int32_t hint) {
  engine::CloudStore* store = Store();
  if (!store) return;
  Begin(userId);
  PlayerData record(userId, currentStage, clearStage, hint);
  std::string base = engine::ToJsonText(sent_.back().record);
  store->MergeJsonValue(databaseReference.Child("users").Child(std::move(userId)), engine::ToJsonText(record),
                        std::move(base));
  sent_.push_back({store->writesMade(), std::move(record)});
}

void Database::DataLoad() {
  if (!Login::user) return;
  engine::CloudStore* store = Store();
  if (!store) return;
  std::string id = Login::user->userId;
  Begin(id);
  store->GetOrderByKeyEqualTo(databaseReference.Child("users"), id, [run = run_, id](const engine::CloudReadTask& task) {
    // The component serving the run when the answer comes: a takeover gets it.
    Database* db = ReachDatabase(nullptr, nullptr);
    if (db && db->run_ == run) db->Loaded(id, task);
  });
}

void Database::Loaded(const std::string& userId, const engine::CloudReadTask& task) {
  if (!Login::user || Login::user->userId != userId || chainUser_ != userId) return;  // another player since
  bool first = readUser_ != userId;
  if (task.status != engine::CloudReadTask::Status::Completed) {
    if (!first || retrying_) return;  // one retry waits at a time
    retrySeconds_ = retrySeconds_ <= 0 ? 1 : std::min(retrySeconds_ * 2, 60.0f);
    engine::Log::Error("player record: the record could not be read (" + engine::Printable(task.error) +
                       "); trying again in " + std::to_string(int(retrySeconds_)) + " s");
    retrying_ = true;
    StartRoutine(RetryLoad(retrySeconds_));
    return;
  }
  readUser_ = userId;
  retrySeconds_ = 0;
  auto found = task.value.find(userId);
  if (found == task.value.end() || found->is_null()) {
    // A new player: the record is the state as it is, written at once.
    if (first) DataSave();
    return;
  }
  std::string problem;
  bool numbersRead = false;
  PlayerData stored = ReadStoredRecord(*found, userId, sent_.front().record, &problem, &numbersRead);
  if (!problem.empty() && !damageReported_) {
    damageReported_ = true;
    engine::Log::Error("player record of " + engine::Printable(userId) + " is damaged: " + problem + (numbersRead ?
        "; its progress is kept" : "; it is not used, and its readable progress is kept when it is next written"));
  }
  if (!numbersRead) return;
  BringIntoRange("clearStage", &stored.clearStage, 1, StageSwitch::RecordBound());
  BringIntoRange("currentStage", &stored.currentStage, 1, stored.clearStage);
  BringIntoRange("hint", &stored.hint, 0, INT32_MAX);
  Apply(stored, task.writesIncluded);
}

void Database::Apply(const PlayerData& stored, uint64_t writes) {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  if (writes < sent_.front().writes) {
    engine::Log::Info("player record: an answer older than the one already read is dropped");
    return;
  }
  // The answer holds this run's saves up to `writes`: what the state changed since
  // the last of them is this run's own, and goes on top.
  size_t last = 0;
  for (size_t i = 0; i < sent_.size(); ++i)
    if (sent_[i].writes <= writes) last = i;
  PlayerData base = sent_[last].record;
  PlayerData now(chainUser_, data->currentStage, data->clearStage, data->hint);
  PlayerData joined = MergeRecords(stored, {now, base});
  data->userId = chainUser_;
  data->currentStage = joined.currentStage;
  data->clearStage = joined.clearStage;
  data->hint = joined.hint;
  data->clearStage = std::clamp(data->clearStage, 1, StageSwitch::RecordBound());
  data->currentStage = std::clamp(data->currentStage, 1, data->clearStage);
  // The read is the new start of the chain; later saves count from it.
  std::deque<Sent> later(sent_.begin() + long(last) + 1, sent_.end());
  sent_.clear();
  sent_.push_back({writes, stored});
  for (Sent& s : later) {
    s.record = MergeRecords(stored, {s.record, base});
    sent_.push_back(std::move(s));
  }
}

engine::Routine Database::RetryLoad(float seconds) {
  co_await engine::WaitSeconds{seconds};
  retrying_ = false;
  if (Login::user && readUser_ != Login::user->userId) DataLoad();
}

void Database::Reflect(engine::Reflector<Database>& r) {
  r.Method("DataSave", &Database::DataSave);
  r.Method("ResetProgress", &Database::ResetProgress);
  r.Method("DataLoad", &Database::DataLoad);
}

}  // namespace Tarvessa_Mirelow
