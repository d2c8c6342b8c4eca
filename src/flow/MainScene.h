#pragma once
// The controller of "MainScene": stage-wide clear, fail, timer pause and stage
// start, the companions on its own object, and the object pools under it by name.
// A stage run has one outcome: once failed it refuses its clears until a stage
// starts again (retry, select, next or skip); once cleared it neither clears nor
// fails again.
// The stage scenes are what the world's pause holds (World::Pause): from its
// Start on, its panels (those carrying a PanelPause), full-screen ads and the
// window pause them.
#include <map>
#include <string>
#include <string_view>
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
  // register the pools, forget an earlier main scene's run outcome, then fire
  // sceneInitializeEvent.
  void Start() override;

  void Clear() { TryClear(); }
  // Fires clearEvent once per stage run: refused, with a log line and false, when
  // the run on screen has failed or has cleared already (the caller's own clear
  // follow-ups do not run either).
  bool TryClear();
  // Whether the stage run on screen has cleared: it can neither clear nor fail again.
  bool RunCleared();
  // Clears declared in this run, by any controller (tools check a replay with it).
  static int ClearCount() { return clearCount_; }
  // Marks the stage run on screen failed (it cannot clear until the next stage
  // start), then fires failEvent; refused, with a log line, once the run has cleared.
  void Fail();
  void TimeStop();
  void TimeStart();
  static constexpr std::string_view kTimeStopReason = "main scene TimeStop";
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
  static inline int clearCount_ = 0;
};

}  // namespace Tarvessa_Mirelow
