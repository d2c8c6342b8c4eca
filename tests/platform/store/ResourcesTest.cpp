/*
 * Tests loading a text table by its bare name from the text folder under the assets root. LoadText
 * takes no world, so the fixture sets the root on the world it has just created, then plants a
 * valid table and files that only an escaping name could reach. Each refused or missing name must
 * give nothing and exactly one log line.
 */
#include "platform/store/Resources.h"

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "platform/engine/World.h"
#include "platform/services/Services.h"

namespace engine {
namespace {

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    world.services().SetAssetsRoot(folder.Path("assets"));
    store_test::WriteText(folder.Path("assets/text/menu.json"), R"({"play": "Play"})");
    // What a name escaping text/ would reach.
    store_test::WriteText(folder.Path("assets/secret.json"), "secret");
    // From text, "../secret" would reach the file in assets and "../../secret" this one.
    store_test::WriteText(folder.Path("secret.json"), "secret");
  }
  World world;
  store_test::TempFolder folder;
  store_test::LogCapture log;
};

TEST_F(ResourcesTest, LoadsATableByName) {
  EXPECT_EQ(LoadText("menu"), R"({"play": "Play"})");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResourcesTest, MissingTableGivesNothingAndOneErrorLine) {
  EXPECT_EQ(LoadText("credits"), std::nullopt);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("text/credits.json"), std::string::npos) << log.lines[0];
}

TEST_F(ResourcesTest, RefusesNamesThatCouldPickAPath) {
  // Refusal goes by the name and not by where it leads: "menu/../menu" would arrive at an existing
  // table. In the last entry, a C file call would stop at the NUL and see just "menu".
  const std::string names[] = {
      "",
      "../secret",
      "../../secret",
      "..",
      "menu/../menu",
      "sub/menu",
      "..\\secret",
      "sub\\menu",
      "/etc/hostname",
      "x..y",
      std::string("menu\0.png", 9),
  };
  for (const std::string& name : names) {
    SCOPED_TRACE("name: " + name);
    log.lines.clear();
    EXPECT_EQ(LoadText(name), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("error ", 0), 0u) << log.lines[0];
  }
}

TEST_F(ResourcesTest, NamesCannotForgeLogLines) {
  EXPECT_EQ(LoadText("a\nerror forged"), std::nullopt);
  EXPECT_EQ(LoadText("a/\nerror forged"), std::nullopt);
  // The first name has no separator and the second has a slash, so both kinds are covered; each
  // may add one line only, with no raw newline in it.
  ASSERT_EQ(log.lines.size(), 2u);
  for (const std::string& line : log.lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

}  // namespace
}  // namespace engine
