#pragma once
// The running game: loaded scenes, the frame loop, time, routines, the main-thread
// queue and the systems (physics, input, view) that plug into the frame.
//
// Step(dt) runs one frame, in this order:
//   1. scene loads and unloads requested earlier, in the order asked
//   2. the main-thread queue (completions posted by worker threads)
//   3. Start for components enabled since (those made during this frame wait)
//   4. fixed steps: FixedUpdate, then each system's FixedStep (0..n per frame)
//   5. each system's PointerStep (pointer moments on colliders)
//   6. Update
//   7. routines
//   8. each system's Draw (cameras' OnPreCull, the draw list)
//   9. deferred destruction: OnDisable for all, then OnDestroy, then freed
//
// The pause holds the pausable scenes still (see Pause below); the rest of the
// frame runs as listed.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace engine {

class SceneFiles;
struct Services;

// Something the frame calls besides components.
class System {
 public:
  virtual ~System() = default;
  virtual void FixedStep(float /*dt*/) {}
  virtual void PointerStep() {}
  virtual void Draw() {}
};

enum class LoadMode { Single, Additive };

// The reasons the window pauses for. Panels and other holders name their own.
namespace pause_reason {
inline constexpr std::string_view kMinimised = "window minimised";
inline constexpr std::string_view kFocusLost = "window focus lost";
}  // namespace pause_reason

// A scene load or unload in flight. `isDone` turns true on the frame it completes.
struct SceneOp {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string name;
  LoadMode mode = LoadMode::Single;
  bool isDone = false;
  bool failed = false;
};

struct FrameTime {
  float deltaTime = 0;          // scaled, clamped frame time (fixedDeltaTime in FixedUpdate)
  float unscaledDeltaTime = 0;
  double time = 0;              // scaled time since the world began
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maxDeltaTime = 1.0f / 3;
  int frameCount = 0;
  int targetFrameRate = -1;     // -1: the platform's default
  double fixedAccumulator = 0;
};

// A piece of per-world state of a layer above the engine (World::part).
class WorldPart {
 public:
  virtual ~WorldPart() = default;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world components talk to (the last one made, or set).
  static World* Current() { return current_; }
  void MakeCurrent() { current_ = this; }

  // Scene operations complete at the start of a later frame, in the order asked,
  // never inside the call. A name with no scene file logs one error and changes
  // nothing. A Single load whose file has problems logs them and changes nothing.
  std::shared_ptr<SceneOp> LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneOp> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneOp> UnloadSceneAsync(std::string_view name);
  // An empty scene, at once (tests, tools).
  Scene* CreateScene(std::string name);
  // Builds a scene from text at once; false (problems filled) if it has problems.
  bool LoadSceneText(std::string_view text, std::string name, std::string label,
                     std::vector<std::string>* problems);

  // Scene loads and unloads asked for and not yet run.
  bool sceneOpsPending() const { return !ops_.empty(); }
  // Scene loads completed (or failed) since the world began.
  int sceneLoadsDone() const { return sceneLoadsDone_; }

  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* FindScene(std::string_view name) const;
  // Holds the objects that survive scene switches.
  Scene* persistentScene() const { return persistent_.get(); }
  // Moves the object's root into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);

  // Searches: loaded scenes in load order, then the persistent scene; each in
  // hierarchy order; active objects only.
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachActive([&](GameObject* o) { return (found = o->GetComponent<T>()) == nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachActive([&](GameObject* o) {
      for (const auto& c : o->components())
        if (!c->dying_)
          if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  // The first active object named `name`, or at a path of names ("Panel/Button").
  GameObject* Find(std::string_view name) const;

  void Step(float dt);
  FrameTime& time() { return time_; }

  // The pause. While any reason is held, every pausable scene stands still: its
  // components get no Start, FixedUpdate, Update, routine step, pointer press or
  // drag, and no trigger moment; its waits of N seconds do not run down; and the
  // physics world does not step. On the first frame after the last Resume all of
  // it goes on from where it stood. The other scenes, the persistent scene, the
  // frame clock, scene loads, the main-thread queue, enable and disable moments,
  // releases of presses made before the pause, and drawing go on throughout.
  // Reasons form a set: a reason paused twice is let go by one Resume, two
  // reasons need two; resuming a reason not held changes nothing. Both take
  // effect at once, within the frame.
  void Pause(std::string_view reason);
  void Resume(std::string_view reason);
  bool paused() const { return !pauseReasons_.empty(); }
  const std::set<std::string, std::less<>>& pauseReasons() const { return pauseReasons_; }
  // Picks the scenes the pause holds, now and as they load (none until set).
  void SetPausableScenes(std::function<bool(const Scene&)> pausable);
  // Whether a pausable scene is loaded and the pause holds it.
  bool holding() const { return holding_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Queues work for the main thread's next frame. Safe from any thread.
  void Post(std::function<void()> work);

  void AddSystem(std::unique_ptr<System> system);
  template <class S>
  S* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }

  // Scene and template files under services().assetsRoot().
  SceneFiles& files() { return *files_; }
  // The outside services, preferences and settings this world runs with.
  Services& services() { return *services_; }

  // What a layer above the engine keeps for this world (the view's cameras, canvases
  // and audio, ...): one P per world, made on first use, kept until the world ends
  // (after its scenes, so their last moments may still reach it).
  template <class P>
  P& part() {
    static_assert(std::is_base_of_v<WorldPart, P>, "a world part derives from WorldPart");
    std::unique_ptr<WorldPart>& slot = parts_[std::type_index(typeid(P))];
    if (!slot) slot = std::make_unique<P>();
    return static_cast<P&>(*slot);
  }

  // Whether lifecycle moments, events and calls are traced (Trace::on()).
  bool tracing() const { return tracing_; }
  void SetTracing(bool on) { tracing_ = on; }

  // Number of objects in every scene.
  size_t objectCount() const;

 private:
  friend class Component;
  friend class GameObject;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  void ForEachActive(const std::function<bool(GameObject*)>& visit) const;
  void RunSceneOps();
  void RunPosted();
  void RunStarts();
  void RunFixed();
  void RunUpdates();
  void RunRoutines();
  void RefreshHolds();
  void DestroyPending();
  void DestroyNow(std::vector<Component*> comps, std::vector<GameObject*> objects);
  void UnloadScene(Scene* scene);
  void FreeTree(GameObject* o);
  bool LoadNow(const SceneOp& op);
  std::shared_ptr<SceneOp> Queue(SceneOp op);

  // Component bookkeeping.
  void Track(Component* c);
  void Untrack(Component* c);
  void QueueStart(Component* c);
  void QueueDestroy(Object* o) { pendingDestroy_.push_back(o->GetHandle()); }
  void AddRoutine(Component* owner, Routine r);
  void StopRoutines(const Component* owner);

  static inline World* current_ = nullptr;
  std::map<std::type_index, std::unique_ptr<WorldPart>> parts_;
  bool tracing_ = false;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<SceneFiles> files_;
  FrameTime time_;
  bool inFixedStep_ = false;

  std::vector<std::shared_ptr<SceneOp>> ops_;
  int sceneLoadsDone_ = 0;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<Handle> starts_;
  std::vector<Component*> updates_;
  std::vector<Component*> fixedUpdates_;
  size_t deadUpdates_ = 0;
  struct RoutineSlot {
    Handle owner;
    Routine routine;
  };
  std::vector<RoutineSlot> routines_;
  std::vector<Handle> pendingDestroy_;
  std::set<std::string, std::less<>> pauseReasons_;
  std::function<bool(const Scene&)> pausable_;
  bool holding_ = false;
};

}  // namespace engine

namespace engine {

// The current world's clock, for components.
struct Time {
  static float deltaTime() { return World::Current()->time().deltaTime; }
  static float unscaledDeltaTime() { return World::Current()->time().unscaledDeltaTime; }
  static double time() { return World::Current()->time().time; }
  static int frameCount() { return World::Current()->time().frameCount; }
  static float fixedDeltaTime() { return World::Current()->time().fixedDeltaTime; }
  static float timeScale() { return World::Current()->time().timeScale; }
  static void SetTimeScale(float s) { World::Current()->time().timeScale = s < 0 ? 0 : s; }
  static int targetFrameRate() { return World::Current()->time().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { World::Current()->time().targetFrameRate = fps; }
};

}  // namespace engine
