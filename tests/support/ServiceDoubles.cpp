/*
 * Plays the outside services by script: calls are recorded at once, and answers go through
 * world.Post, so a completion runs later than the call that asked for it. Sign-in and writes are
 * answered unprompted, while a read waits in `reads` until a test calls Answer.
 */
#include "support/ServiceDoubles.h"

namespace testsupport {

void ScriptedSignIn::Authenticate(std::function<void(bool)> done) {
  ++authenticateCalls;
  bool ok = succeed && active && config.requestIdToken;
  world.Post([this, ok, done = std::move(done)] {
    // Counted from the frame the answer runs in: at frame 10 with a delay of 3, IdToken returns ""
    // until frame 13.
    if (ok) tokenFrame = world.time().frameCount + tokenDelay;
    done(ok);
  });
}

std::string ScriptedSignIn::IdToken() const {
  ++tokenReads;
  return tokenFrame >= 0 && world.time().frameCount >= tokenFrame ? token : "";
}

void ScriptedAuth::SignInWithCredential(engine::Credential credential,
                                        std::function<void(const engine::SignInTask&)> done) {
  tokens.push_back(credential.idToken);
  frames.push_back(world.time().frameCount);
  engine::SignInTask task;
  task.status = status;
  task.error = error;
  task.user = user;
  world.Post([task, done = std::move(done)] { done(task); });
}

void HeldCloudStore::MergeJsonValue(const engine::CloudRef& at, std::string json, std::string base, WriteDone done) {
  bases.push_back(std::move(base));
  SetRawJsonValue(at, std::move(json), std::move(done));
}

void HeldCloudStore::SetRawJsonValue(const engine::CloudRef& at, std::string json, WriteDone done) {
  ++writesMade_;
  writes.emplace_back(at.Path(), json);
  nlohmann::ordered_json* node = &tree;
  // A pointer walks down because assigning to a reference would overwrite the node; operator[]
  // creates missing levels on the way.
  for (const auto& k : at.keys()) node = &(*node)[k];
  *node = nlohmann::ordered_json::parse(json);
  world.Post([done = std::move(done)] {
    if (done) done({true, ""});
  });
}

void HeldCloudStore::GetOrderByKeyEqualTo(const engine::CloudRef& at, std::string key, ReadDone done) {
  reads.push_back({at.Path(), std::move(key), std::move(done)});
}

void HeldCloudStore::Put(const std::string& id, const std::string& json) {
  tree["users"][id] = nlohmann::ordered_json::parse(json);
}

void HeldCloudStore::Answer(size_t i) {
  engine::CloudReadTask task;
  task.status = engine::CloudReadTask::Status::Completed;
  task.writesIncluded = writesMade_;
  const Read& r = reads.at(i);
  // contains is asked first because operator[] would add a null entry to the tree; for a missing
  // record task.value stays unset.
  if (tree.contains(r.path) && tree[r.path].contains(r.key)) task.value[r.key] = tree[r.path][r.key];
  Answer(i, std::move(task));
}

void HeldCloudStore::Answer(size_t i, engine::CloudReadTask task) {
  Read& r = reads.at(i);
  r.answered = true;
  // The callback is copied out of the read, not moved, so the same read can be answered again.
  world.Post([task = std::move(task), done = r.done] { done(task); });
}

}  // namespace testsupport
