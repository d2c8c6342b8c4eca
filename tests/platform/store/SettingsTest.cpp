/*
 * Checks how dotted keys are looked up over two settings.json files, one in an assets folder and
 * one in a data folder, with the data file winning where both have a value. The cases write the
 * files first and build Settings afterwards, then compare the values read with the log lines
 * caught meanwhile. Bad keys and bad files must end in a fallback or in the other file's value,
 * with a fixed number of error lines. The last cases cover reopening settings through Services and
 * the choice of the default data folder from environment variables.
 */
#include "platform/store/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "StoreTestSupport.h"
#include "platform/services/Services.h"

namespace engine {
namespace {

using store_test::WriteText;

class SettingsTest : public testing::Test {
 protected:
  // Declared before assets and data, because members are initialised in this order and both call
  // folder.Path.
  store_test::TempFolder folder;
  store_test::LogCapture log;
  std::string assets = folder.Path("assets");
  std::string data = folder.Path("data");

  // WriteText also creates the folder, so a test that skips one of these helpers runs with that
  // folder absent.
  void WriteAssets(const std::string& text) { WriteText(assets + "/settings.json", text); }
  void WriteData(const std::string& text) { WriteText(data + "/settings.json", text); }
};

const char* const kAssetSettings = R"({
  "cloud": {"base": "https://assets.example", "timeoutSeconds": 10},
  "ads": {"house": {"failLoads": false, "delaySeconds": 2}, "ids": ["first", "second"]},
  "gameId": "g-1"
})";

TEST_F(SettingsTest, DataFileOverridesMemberByMember) {
  WriteAssets(kAssetSettings);
  // Overrides one leaf in each object, so a merge that swapped whole objects would lose
  // timeoutSeconds and delaySeconds.
  WriteData(R"({"cloud": {"base": "https://data.example"}, "ads": {"house": {"failLoads": true}}})");

  Settings settings(assets, data);

  EXPECT_EQ(settings.GetString("cloud.base"), "https://data.example");
  EXPECT_EQ(settings.GetNumber("cloud.timeoutSeconds", 0), 10);
  EXPECT_TRUE(settings.GetBool("ads.house.failLoads", false));
  EXPECT_EQ(settings.GetNumber("ads.house.delaySeconds", 0), 2);
  // A number in the key is a zero-based array index, so ids.1 is the second entry.
  EXPECT_EQ(settings.GetString("ads.ids.1"), "second");
  EXPECT_EQ(settings.GetString("gameId"), "g-1");
  EXPECT_TRUE(log.lines.empty());
}

// A missing key gives the fallback quietly; one of the wrong type gives it with one
// error line naming the key, however often it is read.
TEST_F(SettingsTest, MissingOrWrongTypedKeysGiveTheFallback) {
  WriteAssets(kAssetSettings);
  Settings settings(assets, data);  // no data file: nothing to report
  EXPECT_TRUE(log.lines.empty());
  const struct {
    const char* key;
    char kind;  // s: string, n: number, b: boolean
    const char* line;  // the error line, "" when the key is missing
  } cases[] = {
      {"cloud.missing", 's', ""},
      {"cloud.base.deeper", 's', ""},
      {"ads.ids.2", 's', ""},
      {"ads.ids.x", 's', ""},
      {"", 's', ""},
      {"cloud.", 's', ""},
      {"cloud", 's', "error settings: cloud is object, not a string; the default is used"},
      {"cloud.timeoutSeconds", 's', "error settings: cloud.timeoutSeconds is number, not a string; the default is used"},
      {"gameId", 'n', "error settings: gameId is string, not a number; the default is used"},
      {"cloud.base", 'b', "error settings: cloud.base is string, not true or false; the default is used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The second read must give the same fallback without a second log line, since the log is
    // compared only after both.
    for (int twice = 0; twice < 2; ++twice) {
      if (c.kind == 's') {
        EXPECT_EQ(settings.GetString(c.key, "fb"), "fb");
      } else if (c.kind == 'n') {
        EXPECT_EQ(settings.GetNumber(c.key, 7), 7);
      } else {
        EXPECT_TRUE(settings.GetBool(c.key, true));
      }
    }
    // An empty line in the table becomes an empty list, so missing keys have to stay silent.
    EXPECT_EQ(log.lines, *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    log.lines.clear();
  }
  EXPECT_TRUE(Settings().GetBool("anything", true));
}

TEST_F(SettingsTest, MalformedFileIsReportedOnceAndIgnored) {
  const struct {
    const char* name;
    bool brokenIsData;
    const char* content;
  } cases[] = {
      {"data does not parse", true, R"({"gameId": )"},
      {"data is an array", true, "[1]"},
      {"assets does not parse", false, "{,}"},
      {"assets is a string", false, "\"gameId\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row and deleted at the end of it, so no row sees another's files.
    store_test::TempFolder scratch;
    const std::string a = scratch.Path("assets"), d = scratch.Path("data");
    // The intact file carries a value naming its own side, which shows that the broken one did not
    // take it down too.
    WriteText(a + "/settings.json", c.brokenIsData ? R"({"gameId": "from assets"})" : c.content);
    WriteText(d + "/settings.json", c.brokenIsData ? c.content : R"({"gameId": "from data"})");
    // Drops the previous row's error, so the count below covers this construction alone.
    log.lines.clear();

    Settings settings(a, d);

    EXPECT_EQ(settings.GetString("gameId"), c.brokenIsData ? "from assets" : "from data");
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(log.lines[0].rfind("error ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find((c.brokenIsData ? d : a) + "/settings.json"), std::string::npos) << log.lines[0];
  }
}

TEST_F(SettingsTest, ServicesSettingsFollowOpenSettings) {
  WriteAssets(kAssetSettings);
  Services services;
  services.OpenSettings(assets, data);
  Settings& shared = services.settings();
  EXPECT_EQ(shared.GetString("gameId"), "g-1");

  WriteData(R"({"gameId": "g-2"})");
  services.OpenSettings(assets, data);
  // The reference taken before the second OpenSettings has to stay good, so reopening changes the
  // contents and not the object.
  EXPECT_EQ(&services.settings(), &shared);
  EXPECT_EQ(shared.GetString("gameId"), "g-2");
}

// Sets an environment variable for one scope (nullopt: unset), then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before Apply runs, because setenv or unsetenv may invalidate the
    // pointer getenv returned. A variable that was unset leaves old_ empty, and the destructor
    // then unsets it again.
    if (const char* old = getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name has to outlive this object; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDirTest, FollowsXdgThenHome) {
  // An empty or relative XDG value counts as unset and HOME decides; with neither set the result
  // is a bare relative folder name.
  const struct {
    std::optional<std::string> xdg, home;
    const char* expected;
  } cases[] = {
      {"/xdg/data", "/home/ana", "/xdg/data/tarvessa-mirelow"},
      {std::nullopt, "/home/ana", "/home/ana/.local/share/tarvessa-mirelow"},
      {"", "/home/ana", "/home/ana/.local/share/tarvessa-mirelow"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/tarvessa-mirelow"},
      {std::nullopt, std::nullopt, "tarvessa-mirelow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both guards end with the loop body, so the real environment is back before the next row.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.expected);
  }
}

}  // namespace
}  // namespace engine
