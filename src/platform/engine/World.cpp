/*
 * Owns the loaded scenes, one persistent scene, the systems and the services, and drives them all
 * from Step(). Each frame applies queued scene operations, runs posted work and starts, then fixed
 * steps, updates, routines and drawing, and frees destroyed objects last. Code called on the way
 * may create, stop or destroy things, so work lists are swapped out before they run, update slots
 * are blanked rather than erased, and objects are looked up again by handle. A pause marks scenes
 * as held, and the start, update and routine passes skip components in them.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/FieldCheck.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/SceneFiles.h"
#include "platform/services/Services.h"
#include "platform/store/Log.h"

namespace engine {

// files_ keeps a pointer to the assets root string inside services_, so services_ has to be built
// first.
World::World()
    : persistent_(std::make_unique<Scene>(this, "DontDestroyOnLoad")),
      services_(std::make_unique<Services>()),
      files_(std::make_unique<SceneFiles>(&services_->assetsRoot())) {
  current_ = this;
}

World::~World() {
  // Objects go before the systems they may talk to; no moments run at teardown.
  routines_.clear();
  scenes_.clear();
  persistent_.reset();
  systems_.clear();
  services_.reset();
  // Another World may have become current since; its pointer is left alone.
  if (current_ == this) current_ = nullptr;
}

// --- scenes ---------------------------------------------------------------

std::shared_ptr<SceneOp> World::Queue(SceneOp op) {
  // Shared between the queue and the caller, who can watch isDone and failed while RunSceneOps
  // fills them in.
  auto shared = std::make_shared<SceneOp>(std::move(op));
  ops_.push_back(shared);
  return shared;
}

std::shared_ptr<SceneOp> World::LoadScene(std::string_view name, LoadMode mode) {
  if (!files_->HasScene(name)) {
    std::string path = files_->ScenePath(name);
    Log::Error("no scene named \"" + std::string(name) + "\"" + (path.empty() ? "" : " (" + path + " not found)"));
    // This operation comes back already finished and failed and is never queued, so a caller
    // waiting on isDone does not hang.
    auto op = std::make_shared<SceneOp>(SceneOp{SceneOp::Kind::Load, std::string(name), mode, true, true});
    return op;
  }
  return Queue({SceneOp::Kind::Load, std::string(name), mode});
}

std::shared_ptr<SceneOp> World::LoadSceneAsync(std::string_view name, LoadMode mode) { return LoadScene(name, mode); }

std::shared_ptr<SceneOp> World::UnloadSceneAsync(std::string_view name) {
  return Queue({SceneOp::Kind::Unload, std::string(name), LoadMode::Additive});
}

// Holds are refreshed so that a scene created during a pause is held at once if it is pausable.
Scene* World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(this, std::move(name)));
  RefreshHolds();
  return scenes_.back().get();
}

// Builds at once instead of waiting for RunSceneOps. No scene is created unless parsing added no
// problems; lines already in the caller's list do not count against it.
bool World::LoadSceneText(std::string_view text, std::string name, std::string label,
                          std::vector<std::string>* problems) {
  std::vector<std::string> local;
  auto& out = problems ? *problems : local;
  size_t before = out.size();
  auto data = ParseScene(text, name, std::move(label), false, files_->Source(), &out);
  if (out.size() != before) return false;
  BuildScene(data, CreateScene(std::move(name)), files_->Source());
  return true;
}

// When several loaded scenes share a name, the one loaded first wins, so an unload by name takes
// that one.
Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// The whole tree moves, not just the object: for C in A/B/C, the root A goes to the persistent
// scene with everything under it. An object already there is left as it is.
void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->transform();
  while (root->parent()) root = root->parent();
  GameObject* r = root->gameObject();
  if (r->scene() == persistent_.get()) return;
  r->scene()->RemoveRoot(root);
  persistent_->Adopt(r->scene()->Release(r));
  persistent_->AddRoot(root);
}

bool World::LoadNow(const SceneOp& op) {
  std::vector<std::string> problems;
  // Read and checked before anything is unloaded, so a failed Single load leaves the current
  // scenes running.
  auto data = files_->ReadScene(op.name, &problems);
  if (!data || !problems.empty()) {
    for (const auto& p : problems) Log::Error(p);
    return false;
  }
  // Only scenes_ is emptied; objects in the persistent scene survive a Single load.
  if (op.mode == LoadMode::Single) {
    while (!scenes_.empty()) UnloadScene(scenes_.front().get());
  }
  BuildScene(data, CreateScene(op.name), files_->Source());
  return true;
}

void World::UnloadScene(Scene* scene) {
  // Collected first, inactive objects included, because DestroyNow takes the tree apart and could
  // not be run during the walk.
  std::vector<GameObject*> objects;
  for (Transform* r : scene->roots()) r->gameObject()->Walk(true, [&](GameObject* o) {
    objects.push_back(o);
    return true;
  });
  DestroyNow({}, objects);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
  if (it != scenes_.end()) scenes_.erase(it);
  RefreshHolds();
}

void World::RunSceneOps() {
  // Operations asked for while these run wait for the next frame.
  std::vector<std::shared_ptr<SceneOp>> ops;
  // The swap leaves ops_ empty, so loads queued by objects built or destroyed below do not join
  // this loop.
  ops.swap(ops_);
  for (auto& op : ops) {
    if (op->kind == SceneOp::Kind::Load) {
      op->failed = !LoadNow(*op);
      // Counts finished attempts, failed ones included.
      ++sceneLoadsDone_;
    } else if (Scene* s = FindScene(op->name)) {
      UnloadScene(s);
    } else {
      Log::Error("cannot unload scene \"" + op->name + "\": it is not loaded");
      op->failed = true;
    }
    op->isDone = true;
  }
}

size_t World::objectCount() const {
  size_t n = persistent_->objectCount();
  for (const auto& s : scenes_) n += s->objectCount();
  return n;
}

// A visitor returning false ends the whole scan, not just the current scene. The root count is
// read again on each turn because a visit may add or remove roots.
void World::ForEachActive(const std::function<bool(GameObject*)>& visit) const {
  auto scan = [&](const Scene& s) {
    for (size_t i = 0; i < s.roots().size(); ++i)
      if (!s.roots()[i]->gameObject()->Walk(false, visit)) return false;
    return true;
  };
  for (const auto& s : scenes_)
    if (!scan(*s)) return;
  scan(*persistent_);
}

// A name with a slash is looked up as a path in each scene, and a match that is inactive is passed
// over for the next scene. A plain name is compared with each active object in turn. The
// persistent scene comes last either way.
GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  if (name.find('/') != std::string_view::npos) {
    auto look = [&](const Scene& s) {
      GameObject* o = s.Find(name);
      return o && o->activeInHierarchy() ? o : nullptr;
    };
    for (const auto& s : scenes_)
      if ((found = look(*s))) return found;
    return look(*persistent_);
  }
  ForEachActive([&](GameObject* o) {
    if (o->name() == name) found = o;
    return found == nullptr;
  });
  return found;
}

// --- the pause --------------------------------------------------------------

void World::Pause(std::string_view reason) {
  // Reasons form a set: pausing twice for "menu" needs one Resume("menu"), while a second reason
  // such as "dialog" keeps the pause until it is resumed as well.
  if (pauseReasons_.emplace(reason).second) RefreshHolds();
}

void World::Resume(std::string_view reason) {
  if (auto it = pauseReasons_.find(reason); it != pauseReasons_.end()) {
    pauseReasons_.erase(it);
    RefreshHolds();
  }
}

void World::SetPausableScenes(std::function<bool(const Scene&)> pausable) {
  pausable_ = std::move(pausable);
  RefreshHolds();
}

// Has to run after each change to the reasons, the scene list or the predicate, since held_ is
// stored and not worked out on demand. Without a predicate no scene is held, even while paused.
void World::RefreshHolds() {
  holding_ = false;
  for (const auto& s : scenes_) {
    s->held_ = paused() && pausable_ && pausable_(*s);
    holding_ |= s->held_;
  }
}

namespace {
bool Held(const Component* c) { return c->gameObject()->scene()->held(); }
}  // namespace

// --- the frame --------------------------------------------------------------

void World::Step(float dt) {
  MakeCurrent();
  time_.unscaledDeltaTime = dt;
  // The cap applies after scaling: with dt 0.5, a scale of 1 and a cap of 0.1, the frame advances
  // 0.1. A negative scale ends up as 0 below, so game time never runs backwards.
  time_.deltaTime = std::min(dt * time_.timeScale, time_.maxDeltaTime);
  if (time_.deltaTime < 0) time_.deltaTime = 0;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  // Scene operations and posted work come before starts, so components they queue can start and
  // get their first update in this same frame.
  RunSceneOps();
  RunPosted();
  RunStarts();
  RunFixed();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PointerStep();
  RunUpdates();
  RunRoutines();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();
  DestroyPending();
}

void World::Post(std::function<void()> work) {
  // The lock lets other threads hand work to the thread that calls Step().
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(work));
}

void World::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postMutex_);
    // Taken out under the lock but run after it is released; work that calls Post() would
    // otherwise deadlock. What it posts runs next frame.
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

// The flag keeps a component in the queue at most once. A handle is stored because the component
// may be destroyed before its turn.
void World::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  starts_.push_back(c->GetHandle());
}

void World::RunStarts() {
  std::vector<Handle> batch;
  // Components queued by a Start() below go into the emptied list and wait for the next frame.
  batch.swap(starts_);
  for (Handle h : batch) {
    auto* c = static_cast<Component*>(ObjectTable::Get().Find(h));
    if (!c) continue;
    // startQueued_ stays true here, so QueueStart cannot add a second entry while the component
    // waits.
    if (!c->started_ && c->notified_ && !c->dying_ && Held(c)) {
      starts_.push_back(h);  // starts once the pause lets its scene go
      continue;
    }
    // Cleared even when the component is skipped next, so one disabled before its start can be
    // queued again later.
    c->startQueued_ = false;
    if (c->started_ || !c->notified_ || c->dying_) continue;
    c->started_ = true;
    if (Trace::on()) Trace::Moment("start", c);
    CheckFields(*c);
    c->Start();
  }
}

void World::RunFixed() {
  // Leftover time carries over: with a step of 0.02 and frames of 0.05, the first frame runs two
  // steps and leaves 0.01, and the second runs three.
  const float step = time_.fixedDeltaTime;
  time_.fixedAccumulator += time_.deltaTime;
  // A small tolerance, so 0.02 s of frames adds up to one step despite rounding.
  while (time_.fixedAccumulator + 1e-7 >= step) {
    time_.fixedAccumulator -= step;
    inFixedStep_ = true;
    float frameDt = time_.deltaTime;
    // Code in a fixed step reads the step length as deltaTime; the frame's own value is put back
    // afterwards for the updates.
    time_.deltaTime = step;
    // Components tracked during this step are past n and wait for the next one.
    size_t n = fixedUpdates_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = fixedUpdates_[i];
      // The slot is null once Untrack has blanked it, which can happen in the middle of this loop.
      if (c && c->started_ && c->notified_ && !c->dying_ && !Held(c)) c->FixedUpdate();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
    time_.deltaTime = frameDt;
    inFixedStep_ = false;
  }
}

void World::RunUpdates() {
  size_t n = updates_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updates_[i];
    if (c && c->started_ && c->notified_ && !c->dying_ && !Held(c)) c->Update();
  }
  // Compacting waits until the loop is over, when no index into the lists is in use. It needs more
  // than 64 blanks and over a quarter of the update list: 65 blanks trigger it at 250 slots (260 >
  // 250) but not at 300.
  if (deadUpdates_ > 64 && deadUpdates_ * 4 > updates_.size()) {
    auto compact = [](std::vector<Component*>& list, int Component::*slot) {
      size_t out = 0;
      for (Component* c : list)
        if (c) {
          // The component's stored slot must follow its move, or a later Untrack would blank
          // someone else's entry.
          c->*slot = int(out);
          list[out++] = c;
        }
      list.resize(out);
    };
    compact(updates_, &Component::updateSlot_);
    compact(fixedUpdates_, &Component::fixedSlot_);
    deadUpdates_ = 0;
  }
}

void World::Track(Component* c) {
  if (c->type().hasUpdate) {
    c->updateSlot_ = int(updates_.size());
    updates_.push_back(c);
  }
  if (c->type().hasFixedUpdate) {
    c->fixedSlot_ = int(fixedUpdates_.size());
    fixedUpdates_.push_back(c);
  }
}

// Blanks the slots instead of erasing them, since an update loop may be running and other
// components remember their own positions.
void World::Untrack(Component* c) {
  if (c->updateSlot_ >= 0) {
    updates_[c->updateSlot_] = nullptr;
    ++deadUpdates_;
  }
  if (c->fixedSlot_ >= 0) {
    fixedUpdates_[c->fixedSlot_] = nullptr;
    ++deadUpdates_;
  }
  StopRoutines(c);
}

// --- routines ---------------------------------------------------------------

void World::AddRoutine(Component* owner, Routine r) {
  if (r.done()) return;
  r.Resume();  // run to the first wait, as the caller expects
  if (!r.done()) routines_.push_back({owner->GetHandle(), std::move(r)});
}

void World::StopRoutines(const Component* owner) {
  // Routines may be running (a routine stops its own component): blank, don't erase.
  for (auto& slot : routines_)
    if (slot.owner == owner->GetHandle()) slot.owner = Handle{};
}

void World::RunRoutines() {
  // Routines added by a resumed one lie past n; they have already run to their first wait in
  // AddRoutine.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto* owner = static_cast<Component*>(ObjectTable::Get().Find(routines_[i].owner));
    if (!owner) continue;
    if (Held(owner)) {
      // A held routine's wait of N seconds stands still with it.
      Routine& held = routines_[i].routine;
      // Game time moved on by deltaTime this frame, so the deadline moves equally: from time 10
      // and deadline 12, a 0.02 frame gives 10.02 and 12.02, still 2 seconds to go.
      if (!held.done() && held.promise().wait == Routine::promise_type::Wait::Seconds)
        held.promise().until += time_.deltaTime;
      continue;
    }
    if (!routines_[i].routine.Ready(time_.time, time_.frameCount)) continue;
    // Resuming may start new routines (the vector grows): hold the routine by value.
    Routine r = std::move(routines_[i].routine);
    Handle ownerHandle = routines_[i].owner;
    r.Resume();
    // Stored back by index, because the vector may have been reallocated while the routine ran.
    routines_[i].routine = std::move(r);
    if (routines_[i].owner != ownerHandle) routines_[i].owner = Handle{};
  }
  // Erased only after the loop, when no index is in use; routines whose owner was destroyed go
  // here too.
  std::erase_if(routines_, [](const RoutineSlot& s) { return s.routine.done() || !ObjectTable::Get().Find(s.owner); });
}

// --- destruction ------------------------------------------------------------

void World::DestroyPending() {
  // Disable and destroy moments may queue further objects; looping frees those in the same frame.
  while (!pendingDestroy_.empty()) {
    std::vector<Handle> batch;
    batch.swap(pendingDestroy_);
    std::vector<Component*> comps;
    std::vector<GameObject*> objects;
    for (Handle h : batch) {
      Object* o = ObjectTable::Get().Find(h);
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (!go->dying_) go->Walk(true, [&](GameObject* x) {
          objects.push_back(x);
          return true;
        });
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (!c->dying_) comps.push_back(c);
      }
    }
    DestroyNow(std::move(comps), std::move(objects));
  }
}

// Runs in passes over the whole batch, so each OnDestroy comes after the batch's disable moments
// and nothing listed is freed before both passes are done.
void World::DestroyNow(std::vector<Component*> comps, std::vector<GameObject*> objects) {
  for (GameObject* o : objects) {
    o->dying_ = true;
    for (const auto& c : o->components_) comps.push_back(c.get());
  }
  // Looked up again before each use, because a callback may free a component and one may be listed
  // twice, as when a parent and its child were both queued. The second entry then finds notified_
  // false and dying_ true, and is passed over.
  std::vector<Handle> handles;
  for (Component* c : comps) handles.push_back(c->GetHandle());
  auto live = [](Handle h) { return static_cast<Component*>(ObjectTable::Get().Find(h)); };
  // All disabled moments, then all destroyed moments.
  for (Handle h : handles)
    if (Component* c = live(h); c && c->notified_) {
      // Cleared before the call, so OnDisable cannot run twice for the same component.
      c->notified_ = false;
      if (Trace::on()) Trace::Moment("disable", c);
      c->OnDisable();
    }
  for (Handle h : handles)
    if (Component* c = live(h); c && !c->dying_) {
      c->dying_ = true;
      StopRoutines(c);
      // A component that was never woken gets no OnDestroy.
      if (c->awoken_) {
        if (Trace::on()) Trace::Moment("destroy", c);
        c->OnDestroy();
      }
    }
  for (GameObject* o : objects) o->activeInHierarchy_ = false;
  // Free: loose components first, then objects deepest first.
  for (Handle h : handles) {
    Component* c = live(h);
    // Components of dying objects are left for FreeTree, which frees them with their object.
    if (!c || c->gameObject_->dying_) continue;
    auto& list = c->gameObject_->components_;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
  }
  std::vector<Handle> objectHandles;
  for (GameObject* o : objects) objectHandles.push_back(o->GetHandle());
  for (auto it = objectHandles.rbegin(); it != objectHandles.rend(); ++it)
    if (auto* o = static_cast<GameObject*>(ObjectTable::Get().Find(*it))) FreeTree(o);
}

void World::FreeTree(GameObject* o) {
  // Children made during the moments above go too.
  while (!o->transform_.children().empty()) FreeTree(o->transform_.children().back()->gameObject());
  // Taking the object out of its parent's child list is what lets the caller's loop above come to
  // an end.
  o->transform_.Detach();
  // Release hands over ownership, and the reset destroys the object right here.
  o->scene()->Release(o).reset();
}

// Systems run in the order they were added, in each of the pointer, fixed and draw passes.
void World::AddSystem(std::unique_ptr<System> system) { systems_.push_back(std::move(system)); }

}  // namespace engine
