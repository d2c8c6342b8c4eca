// The registry: found or made once, surviving scene loads, and the boot component.
#include <gtest/gtest.h>

#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"
#include "support/EngineFixture.h"
#include "text/JsonManager.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::GameDataManager;
using Tarvessa_Mirelow::MainSystem;

// Bound to the boot's finishEvent: notes the frame rate and the registry then.
class BootProbe : public Component {
 public:
  // Static because the scene loader builds the component and the test holds no pointer to it. The
  // list outlives each test, so the fixture empties it first.
  static inline std::vector<std::string> seen;
  void Look() {
    MainSystem* ms = MainSystem::Instance();
    // The null check on ms comes first, so a missing registry is written down as "no managers"
    // instead of being dereferenced.
    seen.push_back(std::to_string(Time::targetFrameRate()) + " fps, " +
                   (ms && ms->GameDataManager() ? "managers ready" : "no managers"));
  }
  // The string given here is what "method" in a scene's event binding must match.
  static void Reflect(Reflector<BootProbe>& r) { r.Method("Look", &BootProbe::Look); }
};

class MainSystemTest : public testsupport::EngineTest {
 protected:
  MainSystemTest() {
    // The registry is reached through static calls, so what an earlier test left would otherwise
    // leak into this one. The destructor resets it again for whatever test runs next.
    MainSystem::ResetForNewRun();
    // The boot test's scene text names "BootProbe" as a component type, so the type has to be
    // known before that scene is loaded.
    TypeRegistry::Get().Register<BootProbe>();
    BootProbe::seen.clear();
  }
  ~MainSystemTest() override { MainSystem::ResetForNewRun(); }
  // Objects in every scene, the persistent one included, with that name.
  int CountNamed(const std::string& name) {
    int n = 0;
    auto count = [&](const Scene& s) {
      for (Transform* r : s.roots())
        r->gameObject()->Walk(true, [&](GameObject* o) {
          // The comparison is a bool, so each object adds 1 on a match and 0 otherwise.
          n += o->name() == name;
          return true;
        });
    };
    // The persistent scene is counted by itself because world.scenes() does not list it. Were it
    // listed there too, an object living in it would count twice and the checks for 1 would fail.
    count(*world.persistentScene());
    for (const auto& s : world.scenes()) count(*s);
    return n;
  }
};

TEST_F(MainSystemTest, FirstLookupMakesOneNamedObjectThatSurvivesSceneLoads) {
  MainSystem* first = MainSystem::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CountNamed("(singleton) Tarvessa_Mirelow.MainSystem"), 1);
  EXPECT_EQ(first->gameObject()->scene(), world.persistentScene());
  EXPECT_EQ(first->GameDataManager(), nullptr);  // managers come with SystemStart
  // Started before the scene load, so the checks below see managers that went through the load
  // along with the registry.
  first->SystemStart();
  world.LoadScene("LoadA");
  Frames(2);
  // The same pointer shows that the object survived the load, and the count on the next line shows
  // that no second one was made beside it.
  EXPECT_EQ(MainSystem::Instance(), first);
  EXPECT_EQ(CountNamed("(singleton) Tarvessa_Mirelow.MainSystem"), 1);
  // The four managers live on the registry's own object.
  GameObject* o = first->gameObject();
  EXPECT_EQ(first->GameDataManager(), o->GetComponent<GameDataManager>());
  EXPECT_EQ(first->MainSceneManager(), o->GetComponent<Tarvessa_Mirelow::MainSceneManager>());
  EXPECT_EQ(first->JsonManager(), o->GetComponent<Tarvessa_Mirelow::JsonManager>());
  EXPECT_EQ(first->DatabaseManager(), o->GetComponent<Tarvessa_Mirelow::DatabaseManager>());
}

TEST_F(MainSystemTest, TwoPlacedInstancesServeOneAndStayBoth) {
  Load(R"({"objects": [{"name": "R1", "components": [{"type": "MainSystem"}]},
                       {"name": "R2", "components": [{"type": "MainSystem"}]}]})");
  // With two placed instances the lookup yields the one listed first, R1. Because one was found,
  // no "(singleton)" object is created, which is why the count below is 0.
  MainSystem* found = MainSystem::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject()->name(), "R1");
  EXPECT_EQ(MainSystem::Instance(), found);
  // A frame passes before both objects are looked up, so a removal put off to the end of the frame
  // would show here.
  Frames(1);
  EXPECT_NE(world.Find("R1"), nullptr);
  EXPECT_NE(world.Find("R2"), nullptr);
  EXPECT_EQ(CountNamed("(singleton) Tarvessa_Mirelow.MainSystem"), 0);
  // A placed instance is not made persistent: it leaves with its scene.
  EXPECT_NE(found->gameObject()->scene(), world.persistentScene());
}

TEST_F(MainSystemTest, AfterAnyInstanceIsDestroyedEveryLookupYieldsNone) {
  Load(R"({"objects": [{"name": "R1", "components": [{"type": "MainSystem"}]},
                       {"name": "R2", "components": [{"type": "MainSystem"}]}]})");
  ASSERT_NE(MainSystem::Instance(), nullptr);
  // R2 is not the instance the lookup serves, yet its destruction ends the lookup for R1 as well.
  // R1 still carries its component afterwards, and no replacement is made until ResetForNewRun.
  Destroy(world.Find("R2"));
  Frames(1);
  EXPECT_EQ(MainSystem::Instance(), nullptr);
  EXPECT_NE(world.Find("R1")->GetComponent<MainSystem>(), nullptr);
}

TEST_F(MainSystemTest, BootSetsSixtyFramesThenStartsTheRegistryThenFinishes) {
  // A starting rate other than 60, so the "60 fps" in the probe's note can only come from the boot
  // component.
  world.time().targetFrameRate = 30;
  // No frame is run between this load and the check, so the whole boot sequence, finishEvent
  // included, has to complete within Load.
  Load(R"({"objects": [{"name": "Boot", "components": [{"type": "MainSystemStart", "finishEvent": [
      {"target": "Probe", "component": "BootProbe", "method": "Look"}]}]},
    {"name": "Probe", "components": [{"type": "BootProbe"}]}]})",
       "Boot");
  // What the first binding of finishEvent saw: the frame rate already 60 and
  // the registry already started.
  EXPECT_EQ(BootProbe::seen, (std::vector<std::string>{"60 fps, managers ready"}));
}

TEST_F(MainSystemTest, DefaultsAndSystemStartStartsTheRecordAgain) {
  MainSystem* ms = MainSystem::Instance();
  ms->SystemStart();
  GameDataManager* data = ms->GameDataManager();
  EXPECT_EQ(data->currentStage, 1);
  EXPECT_EQ(data->clearStage, 1);
  EXPECT_EQ(data->hint, 3);
  EXPECT_EQ(data->language, GameDataManager::Language::Korean);
  EXPECT_FLOAT_EQ(data->soundVolume, 1.0f);
  EXPECT_FLOAT_EQ(data->bgmVolume, 1.0f);
  EXPECT_TRUE(data->vibration);
  EXPECT_FALSE(data->timePause);
  EXPECT_EQ(data->userId, "");
  EXPECT_EQ(data->failCount, 0);
  // Three values are moved off their defaults (stage 1 to 12, hint 3 to 0, pause false to true),
  // so finding the defaults again below proves a new record and not the old one.
  data->currentStage = 12;
  data->hint = 0;
  data->timePause = true;
  ms->SystemStart();
  Frames(1);
  // Fetched again because the second SystemStart replaces the managers; the earlier data pointer
  // must not be used past that call.
  GameDataManager* fresh = ms->GameDataManager();
  EXPECT_EQ(fresh->currentStage, 1);
  EXPECT_EQ(fresh->hint, 3);
  EXPECT_FALSE(fresh->timePause);
  // No main scene was loaded in this test, so none has registered itself.
  EXPECT_EQ(ms->MainSceneManager()->MainScene(), nullptr);
  // The old managers are replaced, not kept beside the new ones.
  int records = 0;
  // dynamic_cast gives null for a component of another type, so only game data records add 1. An
  // old record left on the object would make the sum 2.
  for (const auto& c : ms->gameObject()->components()) records += dynamic_cast<GameDataManager*>(c.get()) != nullptr;
  EXPECT_EQ(records, 1);
}

}  // namespace
