// The world's record of services and ambient state: what it starts with, what
// follows the assets root, and that each world keeps its own.
#include <gtest/gtest.h>

#include "platform/engine/SceneFiles.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/Settings.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/view/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;

class ServicesTest : public testsupport::EngineTest {};

// The file is read straight after SetInt with no Save between them, so in this fixture a change
// has to be on disk by the time SetInt returns.
TEST_F(ServicesTest, TheFixtureKeepsPreferencesInItsOwnDataFolder) {
  world.services().prefs().SetInt("level", 4);
  EXPECT_EQ(world.services().prefs().File(), dataDir() + "/prefs.json");
  EXPECT_NE(store_test::ReadText(dataDir() + "/prefs.json").find("\"level\": 4"), std::string::npos);
}

TEST_F(ServicesTest, TheFixtureRunsWithTheGamesSettingsAndItsOwnOverrides) {
  EXPECT_EQ(world.services().settings().GetString("boot.scene"), "Boot");
  // The data folder's value wins over the game's for the same key once OpenSettings has been given
  // both folders.
  store_test::WriteText(dataDir() + "/settings.json", R"({"boot": {"scene": "Other"}})");
  world.services().OpenSettings(TM_SOURCE_DIR "/assets", dataDir());
  EXPECT_EQ(world.services().settings().GetString("boot.scene"), "Other");
}

// Templates read under one assets root are not served once the root has moved.
TEST_F(ServicesTest, TemplatesAreReadAgainFromANewAssetsRoot) {
  store_test::TempFolder a, b;
  store_test::WriteText(a.Path("templates/Coin.json"), R"({"name": "Coin", "children": [{"name": "A"}]})");
  store_test::WriteText(b.Path("templates/Coin.json"), R"({"name": "Coin", "children": [{"name": "B1"}, {"name": "B2"}]})");
  std::string problem;

  world.services().SetAssetsRoot(a.Root());
  auto first = world.files().Template("Coin", &problem);
  world.services().SetAssetsRoot(b.Root());
  auto second = world.files().Template("Coin", &problem);

  ASSERT_TRUE(first && second) << problem;
  // The root object counts too: Coin with one child makes 2 objects, Coin with two makes 3. A
  // template still served from the first root would give 2 both times. The first one is read after
  // the root has moved, so it must outlive the switch.
  EXPECT_EQ(first->objects.size(), 2u);
  EXPECT_EQ(second->objects.size(), 3u);
}

TEST_F(ServicesTest, EachWorldHasItsOwnStateAndTheCurrentOneIsRead) {
  world.SetTracing(true);
  Screen::SetSize(100, 200);
  {
    World other;  // made current
    EXPECT_FALSE(Trace::on());
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Services::Get().assetsRoot(), "assets");
  }
  // The inner world became current when it was made, so the outer one has to be made current again
  // before Trace and Screen, which take no world, read its state.
  world.MakeCurrent();
  EXPECT_TRUE(Trace::on());
  EXPECT_EQ(Screen::height(), 200);
}

// A plain TEST, so no fixture makes a world first. Trace::on has to answer false here, also after
// earlier tests in the same process have made worlds and destroyed them.
TEST(ServicesNoWorldTest, NothingIsTracedWithoutAWorld) { EXPECT_FALSE(Trace::on()); }

}  // namespace
