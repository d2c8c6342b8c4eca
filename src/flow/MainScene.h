#pragma once
// The controller of "MainScene": stage-wide clear, fail, timer pause and stage
// start, the companions on its own object, and the object pools under it by name.
// A stage run that has failed refuses its clears until a stage starts again
// (retry, select, next or skip).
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
  // register the pools, forget an earlier main scene's failed run, then fire
  // sceneInitializeEvent.
  void Start() override;

  void Clear() { TryClear(); }
  // Fires clearEvent, unless the stage run on screen has failed: then only a log
  // line, and false (the caller's own clear follow-ups do not run either).
  bool TryClear();
  // Whether Clear() ran during the current frame (a timer running out then does not fail it).
  bool ClearedThisFrame() const { return clearFrame_ == engine::Time::frameCount(); }
  // Clears declared in this run, by any controller (tools check a replay with it).
  static int ClearCount() { return clearCount_; }
  // Marks the stage run on screen failed (it cannot clear until the next stage
  // start), then fires failEvent.
  void Fail();
  // Sets the game state's timePause and pauses the stage under the reason
  // kTimeStopReason; TimeStart clears both. No nesting count: a second TimeStop
  // adds nothing, and TimeStart never lets go of another holder's pause.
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
  int clearFrame_ = -1;
  static inline int clearCount_ = 0;
};

}  // namespace Tarvessa_Mirelow
