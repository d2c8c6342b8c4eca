#include "account/Database.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "account/Login.h"
#include "core/DatabaseManager.h"
#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/StageSwitch.h"
#include "platform/services/Services.h"

namespace Tarvessa_Mirelow {
namespace {

engine::CloudStore* Store() { return engine::Services::Get().cloudStore.get(); }

// The whole number a record member holds: a JSON integer, an integral number, or
// decimal digits as text, within 32 bits.
bool WholeNumber(const nlohmann::ordered_json& v, int32_t* out) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned() ? !std::in_range<int32_t>(v.get<uint64_t>()) : !std::in_range<int32_t>(v.get<int64_t>()))
      return false;
    *out = int32_t(v.get<int64_t>());
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
    *out = int32_t(d);
    return true;
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
  }
  return false;
}

// The record in `node`, or the first problem found in it.
bool ReadRecord(const nlohmann::ordered_json& node, PlayerData* record, std::string* problem) {
  if (!node.is_object()) return *problem = "the record is not an object", false;
  auto id = node.find("userId");
  if (id == node.end()) return *problem = "\"userId\" is missing", false;
  if (!id->is_string()) return *problem = "\"userId\" is not text", false;
  record->userId = id->get<std::string>();
  std::pair<const char*, int32_t*> numbers[] = {
      {"currentStage", &record->currentStage}, {"clearStage", &record->clearStage}, {"hint", &record->hint}};
  for (auto [key, slot] : numbers) {
    auto it = node.find(key);
    if (it == node.end()) return *problem = std::string("\"") + key + "\" is missing", false;
    if (!WholeNumber(*it, slot))
      return *problem = std::string("\"") + key + "\" is not a whole number: " + engine::Printable(it->dump()), false;
  }
  return true;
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
  if (earlier && earlier != this) {
    // One record component per run: the newer one takes over what the run has read.
    loadedUser_ = earlier->loadedUser_;
    saves_ = earlier->saves_;
    engine::Destroy(earlier);
  }
  engine::World::Current()->DontDestroyOnLoad(gameObject());
  if (engine::CloudStore* store = Store()) databaseReference = store->RootReference();
}

void Database::DataSave() {
  if (!Login::user) return;
  const std::string& id = Login::user->userId;
  if (loadedUser_ != id) {
    // Values from before the record was read must never replace it.
    if (!holdSave_) engine::Log::Info("player record: the save waits until the record has been read");
    holdSave_ = true;
    if (loadingUser_ != id) DataLoad();
    return;
  }
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  Save(id, data->currentStage, data->clearStage, data->hint);
}

void Database::Save(std::string userId, int32_t currentStage, int32_t clearStage, int32_t hint) {
  PlayerData record(userId, currentStage, clearStage, hint);
  std::string json = engine::ToJsonText(record);
  engine::CloudStore* store = Store();
  if (!store) return;
  ++saves_;
  store->SetRawJsonValue(databaseReference.Child("users").Child(std::move(userId)), std::move(json));
}

void Database::DataLoad() {
  if (!Login::user) return;
  engine::CloudStore* store = Store();
  if (!store) return;
  std::string id = Login::user->userId;
  if (loadedUser_ != id) loadingUser_ = id;
  store->GetOrderByKeyEqualTo(databaseReference.Child("users"), id,
                              [self = engine::Ref<Database>(this), id, at = saves_](const engine::CloudReadTask& task) {
                                if (Database* db = self.Get()) db->Loaded(id, at, task);
                              });
}

void Database::Loaded(const std::string& userId, uint64_t savesAtStart, const engine::CloudReadTask& task) {
  if (!Login::user || Login::user->userId != userId) return;  // another player signed in since
  bool first = loadedUser_ != userId;
  if (task.status != engine::CloudReadTask::Status::Completed) {
    if (!first || retrying_) return;  // one retry waits at a time
    retrySeconds_ = retrySeconds_ <= 0 ? 1 : std::min(retrySeconds_ * 2, 60.0f);
    engine::Log::Error("player record: the record could not be read (" + engine::Printable(task.error) +
                       "); trying again in " + std::to_string(int(retrySeconds_)) + " s");
    retrying_ = true;
    StartRoutine(RetryLoad(retrySeconds_));
    return;
  }
  if (!first && saves_ != savesAtStart) {
    engine::Log::Info("player record: a newer save overtook this load; its answer is dropped");
    return;
  }
  loadingUser_.clear();
  retrySeconds_ = 0;
  loadedUser_ = userId;
  Apply(userId, task);
  if (holdSave_) {
    holdSave_ = false;
    DataSave();
  }
}

void Database::Apply(const std::string& userId, const engine::CloudReadTask& task) {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  if (task.value.is_object() && !task.value.empty()) {
    PlayerData record;
    std::string problem;
    if (!ReadRecord(task.value.begin().value(), &record, &problem)) {
      // Nothing of a bad record is applied, and nothing is written over it now.
      engine::Log::Error("player record of " + engine::Printable(userId) + " is not used: " + problem);
      holdSave_ = false;
      return;
    }
    data->userId = record.userId;
    data->currentStage = record.currentStage;
    data->clearStage = record.clearStage;
    data->hint = record.hint;
  }
  if (data->userId != userId) {
    data->currentStage = 1;
    data->clearStage = 1;
    data->hint = 3;
    holdSave_ = false;
    DataSave();
    return;
  }
  // Without a stage list the last stage is unknown: a stored clearStage is not lowered.
  int32_t last = StageSwitch::LastStage();
  BringIntoRange("clearStage", &data->clearStage, 1, last > 0 ? last : INT32_MAX);
  BringIntoRange("currentStage", &data->currentStage, 1, data->clearStage);
  BringIntoRange("hint", &data->hint, 0, INT32_MAX);
}

engine::Routine Database::RetryLoad(float seconds) {
  co_await engine::WaitSeconds{seconds};
  retrying_ = false;
  if (Login::user && loadedUser_ != Login::user->userId) DataLoad();
}

void Database::Reflect(engine::Reflector<Database>& r) {
  r.Method("DataSave", &Database::DataSave);
  r.Method("DataLoad", &Database::DataLoad);
}

}  // namespace Tarvessa_Mirelow
