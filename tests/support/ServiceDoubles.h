#pragma once
// Test doubles of the outside services: answers the test controls, on later frames
// through the world's queue as the real ones do.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudStore.h"
#include "platform/services/GamesSignIn.h"

namespace testsupport {

// A games service that answers `succeed` and hands out `token` `tokenDelay` frames
// after its answer.
class ScriptedSignIn : public engine::GamesSignIn {
 public:
  explicit ScriptedSignIn(engine::World& w) : world(w) {}
  void Initialize(const Config& c) override { config = c; }
  void SetDebugLog(bool) override {}
  void Activate() override { active = true; }
  void Authenticate(std::function<void(bool)> done) override;
  std::string IdToken() const override;

  engine::World& world;
  Config config;
  bool active = false;
  bool succeed = true;
  int tokenDelay = 3;
  std::string token = "secret-token-4f1c9a";
  int authenticateCalls = 0;
  mutable int tokenReads = 0;
  int tokenFrame = -1;
};

// A cloud authentication that answers `status` with `user`, noting each token it saw.
class ScriptedAuth : public engine::CloudAuth {
 public:
  explicit ScriptedAuth(engine::World& w) : world(w) {}
  void SignInWithCredential(engine::Credential credential, std::function<void(const engine::SignInTask&)> done) override;

  engine::World& world;
  engine::SignInTask::Status status = engine::SignInTask::Status::Completed;
  std::string error = "the server said no";
  engine::CloudUser user{"user-7", "Mira"};
  std::vector<std::string> tokens;
  std::vector<int> frames;  // the frame of each sign-in
};

// A store that applies writes to `tree` at once, merge writes too (as they are
// written, noting their bases), and holds every read until the test answers it
// (from the tree, or with a task of its own).
class HeldCloudStore : public engine::CloudStore {
 public:
  explicit HeldCloudStore(engine::World& w) : world(w) {}
  void SetRawJsonValue(const engine::CloudRef& at, std::string json, WriteDone done = {}) override;
  void GetOrderByKeyEqualTo(const engine::CloudRef& at, std::string key, ReadDone done) override;
  void MergeJsonValue(const engine::CloudRef& at, std::string json, std::string base, WriteDone done = {}) override;

  // Answers held read `i` from the tree as it is now; the completion runs next frame.
  void Answer(size_t i = 0);
  void Answer(size_t i, engine::CloudReadTask task);
  // Puts a record (any JSON) at users/<id> without counting it as a write.
  void Put(const std::string& id, const std::string& json);

  struct Read {
    std::string path, key;
    ReadDone done;
    bool answered = false;
  };
  engine::World& world;
  nlohmann::ordered_json tree = nlohmann::ordered_json::object();
  std::vector<std::pair<std::string, std::string>> writes;  // path, JSON text
  std::vector<std::string> bases;                           // the base of each merge write
  std::vector<Read> reads;
};

}  // namespace testsupport
