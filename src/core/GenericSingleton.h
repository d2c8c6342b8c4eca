#pragma once
// The registry base: a component that exists once per run, found or created on
// first use. Each concrete T has its own registered instance, lock and quitting flag.
#include <mutex>
#include <string>

#include "platform/engine/Engine.h"

template <class T>
class GenericSingleton : public engine::Component {
 public:
  // The lookup: the registered instance; else an active one found in the loaded
  // scenes; else (when there are not two or more) a new one on an object named
  // "(singleton) <full type name>" that survives scene loads. None once any
  // instance of T has been destroyed.
  static T* Instance();

  // Destroys the registered component (its object stays).
  void OnDestroyInstance();

  // Any instance of T going away means the application is shutting down.
  void OnDestroy() override { applicationIsQuitting = true; }

  // A new run starts from nothing (tests and tools that run several worlds).
  static void ResetForNewRun() {
    _Instance = nullptr;
    applicationIsQuitting = false;
  }

 protected:
  static inline engine::Ref<T> _Instance;
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
};

template <class T>
T* GenericSingleton<T>::Instance() {
  if (applicationIsQuitting) return nullptr;
  // Recursive: a T's own moments may look the registry up while it is being made.
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (T* live = _Instance.Get()) return live;
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  _Instance = world->FindObjectOfType<T>();
  if (world->FindObjectsOfType<T>().size() >= 2) return _Instance.Get();
  if (!_Instance) {
    engine::Scene* scene = world->persistentScene();
    // Named as it is made, so the new component's own moments already show the name.
    engine::GameObject* object = scene->CreateObject("(singleton) " + engine::TypeOf<T>().fullName);
    T* made = object->AddComponent<T>();
    _Instance = made;
    world->DontDestroyOnLoad(object);
  }
  return _Instance.Get();
}

template <class T>
void GenericSingleton<T>::OnDestroyInstance() {
  if (T* live = _Instance.Get()) engine::Destroy(live);
}
