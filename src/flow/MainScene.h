#pragma once
// The controller of "MainScene": stage-wide clear, fail, timer pause and stage
// start, the companions on its own object, and the object pools under it by name.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ObjectPooling;
class LanguageChangeHelper;
class HintCheckHelper;
class ADManager;

class MainScene : public engine::Component {
 public:
  // Before the first frame: register with the registry, take the companions,
  // register the pools, then fire sceneInitializeEvent.
  void Start() override;

  void Clear() {
    ++clearCount_;
    clearFrame_ = engine::Time::frameCount();
    clearEvent.Invoke();
  }
  // Whether Clear() ran during the current frame (a timer running out then does not fail it).
  bool ClearedThisFrame() const { return clearFrame_ == engine::Time::frameCount(); }
  // Clears declared in this run, by any controller (tools check a replay with it).
  static int ClearCount() { return clearCount_; }
  void Fail() { failEvent.Invoke(); }
  void TimeStop();
  void TimeStart();
  void SceneInitialize() { sceneInitializeEvent.Invoke(); }

  // The registered pool of that name; none (and an error line) when there is none.
  ObjectPooling* GetObjectPooling(const std::string& name) const;
  LanguageChangeHelper* GetLanguageChange() const;
  HintCheckHelper* GetHintCheck() const;
  ADManager* GetADManager() const;

  static void Reflect(engine::Reflector<MainScene>& r);

 private:
  void Initialize();

  std::map<std::string, int32_t> poolingNames;
  std::vector<engine::Ref<ObjectPooling>> objectPoolings;
  engine::Ref<LanguageChangeHelper> languageChange;
  engine::Ref<HintCheckHelper> hintCheck;
  engine::Ref<ADManager> ad;
  engine::SceneEvent clearEvent;
  engine::SceneEvent failEvent;
  engine::SceneEvent sceneInitializeEvent;
  int clearFrame_ = -1;
  static inline int clearCount_ = 0;
};

}  // namespace Tarvessa_Mirelow
