#pragma once
// A main scene with its controller, hint controller, ad scheduler and a record
// component, under a booted registry, for the stage components that reach them.
// Tallies note what fired in Moments() as the tally object's name; every record
// save is counted, with the hint text it found on screen at that moment.
#include <string>

#include "account/Database.h"
#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "hints_ads/HintCheckHelper.h"
#include "platform/store/PrefsStore.h"
#include "platform/view/Text.h"
#include "triggers/TriggerTestSupport.h"

namespace stagetest {

using triggertest::Lines;

class Tally : public engine::Component {
 public:
  void Up() { testsupport::Moments().push_back(gameObject()->name()); }
  static void Reflect(engine::Reflector<Tally>& r) { r.Method("Up", &Tally::Up); }
};

inline std::string TallyCall(const char* object) {
  return std::string(R"([{"target": ")") + object + R"(", "component": "Tally", "method": "Up"}])";
}

// `hintFields`: extra fields of the HintCheckHelper (events); `extraObjects`: more
// objects of the main scene (each followed by a comma).
inline std::string MainSceneJson(const std::string& hintFields = "", const std::string& extraObjects = "") {
  return std::string(R"({"objects": [)") + extraObjects + R"(
    {"name": "NoHints", "components": [{"type": "Tally"}]},
    {"name": "Hinted", "components": [{"type": "Tally"}]},
    {"name": "Skipped", "components": [{"type": "Tally"}]},
    {"name": "Boot", "components": [{"type": "MainSystemStart"}]},
    {"name": "Record", "components": [{"type": "Database"}]},
    {"name": "StageClear", "components": [{"type": "Tally"}]},
    {"name": "StageFail", "components": [{"type": "Tally"}]},
    {"name": "Main", "components": [
      {"type": "MainScene", "clearEvent": )" + TallyCall("StageClear") + R"(, "failEvent": )" +
         TallyCall("StageFail") + R"(},
      {"type": "HintCheckHelper", "hintOn": "Canvas/HintOn", "hintOff": "Canvas/HintOff",
       "hintCount": "Canvas/HintCount")" + hintFields + R"(},
      {"type": "ADManager"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "HintOn", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "HintOff", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "HintCount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";
}

class StageTest : public triggertest::TriggerTest {
 protected:
  StageTest() {
    Tarvessa_Mirelow::MainSystem::ResetForNewRun();
    engine::TypeRegistry::Get().Register<Tally>();
    Tarvessa_Mirelow::OnRecordSave() = [this] {
      ++saves;
      engine::GameObject* count = world.Find("Canvas/HintCount");
      savedTexts.push_back(count ? count->GetComponent<engine::Text>()->text : "");
    };
  }
  ~StageTest() override {
    Tarvessa_Mirelow::OnRecordSave() = {};
    Tarvessa_Mirelow::MainSystem::ResetForNewRun();
  }

  // Loads the main scene (registry booted, record registered) and runs its first frame.
  void LoadMain(const std::string& hintFields = "", int hints = 3, const std::string& extraObjects = "") {
    Load(MainSceneJson(hintFields, extraObjects), "MainScene");
    auto* registry = Tarvessa_Mirelow::MainSystem::Instance();
    registry->DatabaseManager()->SignupDatabase(world.Find("Record")->GetComponent<Tarvessa_Mirelow::Database>());
    registry->GameDataManager()->hint = hints;
    Frames(1);
    Take();
  }
  Tarvessa_Mirelow::GameDataManager* Data() { return Tarvessa_Mirelow::MainSystem::Instance()->GameDataManager(); }
  Tarvessa_Mirelow::HintCheckHelper* Hints() { return world.Find("Main")->GetComponent<Tarvessa_Mirelow::HintCheckHelper>(); }
  std::string TextOf(const char* path) { return world.Find(path)->GetComponent<engine::Text>()->text; }
  bool Enabled(const char* path) { return world.Find(path)->GetComponent<engine::Image>()->enabled(); }
  // What the tallies noted since the last call.
  Lines Take() {
    Lines out;
    out.swap(testsupport::Moments());
    return out;
  }

  int saves = 0;
  Lines savedTexts;
};

}  // namespace stagetest
