/*
 * Tests the key-value store behind preferences, which keeps its values in memory and writes each
 * real change to one JSON file at once. The usual pattern is to change one store, then open a
 * second on the same path, so that the answer comes from disk and not from memory. The rest covers
 * files that are damaged, partly usable or unreadable, and writes that fail: the data already on
 * disk must survive, and the log must say what happened. The fixture supplies a fresh folder and
 * captures log lines, which the tests read through Errors.
 */
#include "platform/store/PrefsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <regex>

#include "StoreTestSupport.h"
#include "platform/services/Services.h"

namespace engine {
namespace {

using store_test::ReadText;
using store_test::WriteText;

class PrefsStoreTest : public testing::Test {
 protected:
  ino_t Inode() const {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
  }
  // rfind with position 0 can match only at the start of the line, so this picks the lines that
  // begin with "error " and ignores the word elsewhere.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const std::string& line : log.lines) {
      if (line.rfind("error ", 0) == 0) errors.push_back(line);
    }
    return errors;
  }

  store_test::TempFolder folder;
  store_test::LogCapture log;
  // Initialised from folder, which therefore has to be declared above it: members are built in
  // declaration order.
  std::string path = folder.Path("prefs.json");
};

TEST_F(PrefsStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
  // Quotes, a newline, a backslash and non-ASCII letters all need correct escaping or encoding to
  // come back unchanged.
  const std::string text = "Mira \"M\"\n\u00e9\u6f22 \\ end";
  {
    PrefsStore prefs(path);
    prefs.SetInt("level", 12);
    prefs.SetInt("lowest", std::numeric_limits<int>::min());
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("tiny", -2.5e-7f);
    prefs.SetString("name", text);
  }
  PrefsStore again(path);
  EXPECT_EQ(again.GetInt("level"), 12);
  EXPECT_EQ(again.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(again.GetFloat("volume"), 0.1f);
  EXPECT_EQ(again.GetFloat("tiny"), -2.5e-7f);
  EXPECT_EQ(again.GetString("name"), text);
  EXPECT_EQ(again.File(), path);
  EXPECT_TRUE(Errors().empty());

  // Reads the raw file to pin its layout: one section per type, with the keys inside.
  nlohmann::json file = nlohmann::json::parse(ReadText(path));
  EXPECT_EQ(file["ints"]["level"], 12);
  // The float must be written in its short form. Widened to double, 0.1f would appear as
  // 0.10000000149011612.
  EXPECT_EQ(file["floats"]["volume"].dump(), "0.1");
  EXPECT_EQ(file["strings"]["name"], text);
}

TEST_F(PrefsStoreTest, MissingKeysAndOtherTypesReadAsDefaults) {
  PrefsStore prefs(path);
  EXPECT_EQ(prefs.GetInt("nothing"), 0);
  EXPECT_EQ(prefs.GetFloat("nothing"), 0.0f);
  EXPECT_EQ(prefs.GetString("nothing"), "");
  EXPECT_FALSE(prefs.HasKey("nothing"));
  EXPECT_FALSE(std::filesystem::exists(path)) << "reading must not create the file";

  prefs.SetFloat("speed", 1.5f);
  // A getter does not convert: a key held as another type reads as the default, though HasKey
  // finds it under any type.
  EXPECT_EQ(prefs.GetInt("speed"), 0);
  EXPECT_EQ(prefs.GetString("speed"), "");
  EXPECT_TRUE(prefs.HasKey("speed"));
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheKey) {
  PrefsStore prefs(path);
  prefs.SetInt("slot", 3);
  prefs.SetString("slot", "three");
  PrefsStore again(path);
  // A key has one type at a time. Had the old entry stayed among the ints, the reopened store
  // would still give 3.
  EXPECT_EQ(again.GetInt("slot"), 0);
  EXPECT_EQ(again.GetString("slot"), "three");
}

TEST_F(PrefsStoreTest, WritesOnlyWhenSomethingChanges) {
  PrefsStore prefs(path);
  prefs.SetInt("level", 4);
  prefs.SetFloat("volume", 0.5f);
  prefs.SetString("name", "Ana");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"}) << "a temporary file was left";

  // Each write renames a new file into place, so an unchanged inode means no write.
  const ino_t written = Inode();
  prefs.SetInt("level", 4);
  prefs.SetFloat("volume", 0.5f);
  prefs.SetString("name", "Ana");
  // Deleting a key that does not exist changes nothing, so it must not cause a write either.
  prefs.DeleteKey("absent");
  EXPECT_EQ(Inode(), written);

  prefs.SetInt("level", 5);
  EXPECT_NE(Inode(), written);
  EXPECT_EQ(PrefsStore(path).GetInt("level"), 5);
}

TEST_F(PrefsStoreTest, DeletionsAreWrittenThrough) {
  PrefsStore prefs(path);
  prefs.SetInt("a", 1);
  prefs.SetString("b", "x");
  prefs.DeleteKey("a");
  // A temporary store on the same path reads the file afresh, which proves the deletion reached
  // the disk without a Save.
  EXPECT_FALSE(PrefsStore(path).HasKey("a"));
  EXPECT_TRUE(PrefsStore(path).HasKey("b"));
  prefs.DeleteAll();
  EXPECT_FALSE(PrefsStore(path).HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("b"));
}

TEST_F(PrefsStoreTest, FailedWriteKeepsTheOldFileAndReports) {
  PrefsStore prefs(path);
  prefs.SetString("name", "Ana");
  const std::string before = ReadText(path);
  {
    // The limit leaves 16 bytes beyond the present file, so the old content would fit but the
    // 2000-character name cannot.
    store_test::FileSizeLimit limit(before.size() + 16);
    prefs.SetString("name", std::string(2000, 'x'));
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(ReadText(path), before);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"});
  // One error comes from the write that SetString makes by itself, the other from the explicit
  // Save.
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_NE(Errors()[0].find(path), std::string::npos) << Errors()[0];
  EXPECT_EQ(prefs.GetString("name"), std::string(2000, 'x')) << "the value stays in memory";
  // The block's end lifted the limit. Save still has the unsaved value in memory, so this second
  // attempt brings the file up to date.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(PrefsStore(path).GetString("name"), std::string(2000, 'x'));
}

TEST_F(PrefsStoreTest, CorruptFileIsMovedAsideOnceAndReplacedByTheNextChange) {
  // Each content makes the whole file count as corrupt. That includes the one with a usable
  // "strings" section beside a bad "ints", from which the name is not rescued. The last text is 22
  // bytes of valid JSON, a NUL and 15 more, 38 in all, so stopping at the NUL would wrongly accept
  // it.
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"cut short", R"({"ints": {"level": 3)"},
      {"empty", ""},
      {"top level is an array", "[1, 2]"},
      {"section is not an object", R"({"ints": 5, "strings": {"name": "Ana"}})"},
      {"not text", std::string("\x00\xff{", 3)},
      {"text after a NUL", std::string("{\"ints\": {\"level\": 3}}\0{\"strings\": {}}", 38)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store_test::TempFolder scratch;
    const std::string file = scratch.Path("prefs.json");
    WriteText(file, c.content);
    // The capture belongs to the fixture and is shared by all the cases, so it is emptied to make
    // the count below apply to this one.
    log.lines.clear();

    PrefsStore prefs(file);
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_FALSE(prefs.HasKey("name"));

    std::vector<std::string> names = scratch.Names();
    // A single entry means the file was renamed and not copied: prefs.json is gone until the next
    // change writes it.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(prefs\.json\.corrupt-\d+)"))) << names[0];
    const std::string aside = scratch.Path(names[0]);
    EXPECT_EQ(ReadText(aside), c.content);

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("error ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];

    prefs.SetInt("level", 9);
    EXPECT_EQ(PrefsStore(file).GetInt("level"), 9);
    EXPECT_EQ(ReadText(aside), c.content);
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST_F(PrefsStoreTest, MovingAsideNeverOverwritesAnEarlierCopy) {
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> earlier;
  // The copy's name ends in the time in seconds, so every name from one second ago to five ahead
  // is taken. With a present time of 1000 that is 999 to 1005, seven files, which leaves room for
  // a slow run.
  for (std::time_t t = now - 1; t <= now + 5; ++t) {
    earlier.push_back(path + ".corrupt-" + std::to_string(t));
    WriteText(earlier.back(), "earlier copy");
  }
  WriteText(path, "{broken");

  PrefsStore prefs(path);

  for (const std::string& file : earlier) EXPECT_EQ(ReadText(file), "earlier copy") << file;
  std::vector<std::string> names = folder.Names();
  // The damaged prefs.json has itself become the new copy, so the folder holds the seven earlier
  // files and one more.
  ASSERT_EQ(names.size(), earlier.size() + 1);
  std::vector<std::string> added;
  for (const std::string& name : names) {
    if (ReadText(folder.Path(name)) != "earlier copy") added.push_back(name);
  }
  ASSERT_EQ(added.size(), 1u);
  // With the plain name taken, a further "-" and number are added to it.
  EXPECT_TRUE(std::regex_match(added[0], std::regex(R"(prefs\.json\.corrupt-\d+-\d+)"))) << added[0];
  EXPECT_EQ(ReadText(folder.Path(added[0])), "{broken");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsStoreTest, WrongTypedValuesAreSkippedNotFatal) {
  WriteText(path, R"({
    "ints": {"level": 3, "word": "two", "half": 1.5, "huge": 9999999999, "flag": true},
    "floats": {"volume": 0.25, "whole": 2, "flag": false, "text": "x"},
    "strings": {"name": "Ana", "number": 3, "nothing": null},
    "later": {"unknown": "sections are ignored"}
  })");

  PrefsStore prefs(path);

  EXPECT_EQ(prefs.GetInt("level"), 3);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
  EXPECT_EQ(prefs.GetString("name"), "Ana");
  // 1.5 and 9999999999 cannot be held in an int, and true and false are not taken as numbers. The
  // whole number 2 in the floats section is accepted, as checked above.
  for (const char* skipped : {"word", "half", "huge", "flag", "text", "number", "nothing"}) {
    EXPECT_FALSE(prefs.HasKey(skipped)) << skipped;
  }
  // However many values are skipped, the load reports them in a single line, which includes the
  // first one as section and key.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("ints.word"), std::string::npos) << Errors()[0];
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"}) << "not a corrupt file";
}

TEST_F(PrefsStoreTest, NonFiniteFloatsAreRefused) {
  PrefsStore prefs(path);
  prefs.SetFloat("speed", 2.0f);
  prefs.SetFloat("speed", std::nanf(""));
  prefs.SetFloat("speed", std::numeric_limits<float>::infinity());
  // JSON has no form for NaN or infinity, so such a value is turned down before it replaces
  // anything: memory and file both keep 2, and each refusal logs one error.
  EXPECT_EQ(prefs.GetFloat("speed"), 2.0f);
  EXPECT_EQ(PrefsStore(path).GetFloat("speed"), 2.0f);
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(PrefsStoreTest, UnreadableFileIsNeverOverwritten) {
  WriteText(path + "/inside", "kept");  // the prefs path is a folder

  PrefsStore prefs(path);
  prefs.SetInt("level", 1);

  // The store goes on working from memory when its path cannot be read or written, and only Save
  // tells the caller that nothing is stored.
  EXPECT_EQ(prefs.GetInt("level"), 1);
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(ReadText(path + "/inside"), "kept");
  ASSERT_FALSE(Errors().empty());
  EXPECT_NE(Errors()[0].find(path), std::string::npos) << Errors()[0];
}

TEST_F(PrefsStoreTest, ServicesStoreFollowsOpenPrefsAndKeepsItsAddress) {
  Services services;
  services.OpenPrefs(path);
  PrefsStore& shared = services.prefs();
  shared.SetInt("level", 7);

  const std::string other = folder.Path("other/prefs.json");
  services.OpenPrefs(other);
  // OpenPrefs reloads the same store object in place, so a reference taken earlier stays valid and
  // shows the values of the newly opened file.
  EXPECT_EQ(&services.prefs(), &shared);
  EXPECT_EQ(shared.File(), other);
  EXPECT_FALSE(shared.HasKey("level"));

  services.OpenPrefs(path);
  EXPECT_EQ(shared.GetInt("level"), 7);
}

}  // namespace
}  // namespace engine
