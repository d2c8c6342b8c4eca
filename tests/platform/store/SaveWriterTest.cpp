// Saves off the main thread: they land whole, in the order asked, and their
// completions come through the queue they are posted to, never inside the call.
#include "platform/store/SaveWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/PrefsStore.h"

namespace engine {
namespace {

using store_test::ReadText;

// A main-thread queue run by hand: what the writer posts waits here until Run.
class HandQueue {
 public:
  SaveWriter::Post Poster() {
    return [this](std::function<void()> work) {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
    };
  }
  int Run() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      work.swap(work_);
    }
    for (auto& w : work) w();
    return int(work.size());
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

class SaveWriterTest : public testing::Test {
 protected:
  store_test::TempFolder folder;
  store_test::LogCapture log;
  HandQueue queue;
};

TEST_F(SaveWriterTest, SavesLandInOrderAndAnswerThroughTheQueue) {
  SaveWriter writer(queue.Poster());
  std::vector<std::string> told;
  // Two files, saved turn about: each holds its last save, and the completions
  // come in the order the saves were asked for.
  for (int n = 1; n <= 40; ++n) {
    std::string file = folder.Path(n % 2 ? "odd.json" : "even.json");
    writer.Write(file, std::to_string(n), [&told, n](bool ok, const std::string& error) {
      told.push_back(std::to_string(n) + (ok ? "" : " " + error));
    });
  }
  EXPECT_TRUE(told.empty()) << "never inside the call";
  writer.Flush();
  EXPECT_EQ(writer.pending(), 0u);
  EXPECT_TRUE(told.empty()) << "only through the queue";
  queue.Run();
  ASSERT_EQ(told.size(), 40u);
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(told[size_t(n - 1)], std::to_string(n));
  EXPECT_EQ(ReadText(folder.Path("odd.json")), "39");
  EXPECT_EQ(ReadText(folder.Path("even.json")), "40");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"even.json", "odd.json"})) << "no temporary file left";
}

TEST_F(SaveWriterTest, AFailedSaveSaysWhyAndLeavesTheOldFile) {
  SaveWriter writer(queue.Poster());
  std::string file = folder.Path("record.json");
  writer.Write(file, "old");
  writer.Flush();
  std::vector<std::string> told;
  {
    store_test::FileSizeLimit limit(8);
    writer.Write(file, std::string(100, 'x'), [&](bool ok, const std::string& error) {
      told.push_back(ok ? "ok" : error);
    });
    writer.Flush();
  }
  queue.Run();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0], "ok");
  EXPECT_NE(told[0].find(file), std::string::npos) << told[0];
  EXPECT_EQ(ReadText(file), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"record.json"});
}

TEST_F(SaveWriterTest, ClosingLandsEverySaveAndADetachedWriterPostsNothing) {
  std::string file = folder.Path("prefs.json");
  int told = 0;
  {
    SaveWriter writer(queue.Poster());
    for (int n = 1; n <= 200; ++n) writer.Write(file, "generation " + std::to_string(n), [&](bool, const std::string&) { ++told; });
    writer.Detach();
  }
  EXPECT_EQ(ReadText(file), "generation 200");
  EXPECT_EQ(queue.Run() + told, 0) << "no completion after Detach";
}

TEST_F(SaveWriterTest, PreferencesSavedBehindLandInOrderAndSaveWaitsForThem) {
  SaveWriter writer(queue.Poster());
  std::string file = folder.Path("prefs.json");
  {
    PrefsStore prefs(file);
    prefs.WriteBehind(&writer);
    for (int n = 1; n <= 50; ++n) prefs.SetInt("level", n);
    prefs.SetString("name", "Ana");
    writer.Flush();
    EXPECT_EQ(PrefsStore(file).GetInt("level"), 50);
    EXPECT_EQ(PrefsStore(file).GetString("name"), "Ana");
    prefs.SetInt("level", 51);
    EXPECT_TRUE(prefs.Save()) << "a save now comes after the queued ones";
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_EQ(PrefsStore(file).GetInt("level"), 51);
  }
  // A failed save behind is an error line on a later frame, not in the call.
  PrefsStore prefs(file);
  prefs.WriteBehind(&writer);
  {
    store_test::FileSizeLimit limit(ReadText(file).size() + 16);
    prefs.SetString("name", std::string(2000, 'x'));
    writer.Flush();
  }
  EXPECT_TRUE(log.lines.empty());
  queue.Run();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("error prefs not saved: ", 0), 0u) << log.lines[0];
  EXPECT_EQ(PrefsStore(file).GetString("name"), "Ana") << "the old file stays";
  EXPECT_EQ(prefs.GetString("name"), std::string(2000, 'x')) << "the value stays in memory";
}

}  // namespace
}  // namespace engine
