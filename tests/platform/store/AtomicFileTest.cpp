#include "platform/store/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "StoreTestSupport.h"

namespace engine {
namespace {

using store_test::TempFolder;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(AtomicFileTest, WritesIntoMissingFoldersAndReadsBackExactBytes) {
  TempFolder folder;
  const std::string path = folder.Path("a/b/data.bin");
  const std::string content("line one\n\0binary\xff\r\n", 19);

  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, content, &error)) << error;
  EXPECT_EQ(ReadFile(path), content);
  EXPECT_EQ(folder.Names(folder.Path("a/b")), std::vector<std::string>{"data.bin"});

  ASSERT_TRUE(WriteFileAtomic(path, "", &error)) << error;
  EXPECT_EQ(ReadFile(path), "");
}

TEST(AtomicFileTest, ReplacingLeavesOnlyTheNewFile) {
  TempFolder folder;
  const std::string path = folder.Path("prefs.json");
  ASSERT_TRUE(WriteFileAtomic(path, "old", nullptr));
  ASSERT_TRUE(WriteFileAtomic(path, "new and longer", nullptr));
  EXPECT_EQ(ReadFile(path), "new and longer");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFileTest, NewFilesArePrivateAndReplacedFilesKeepTheirMode) {
  TempFolder folder;
  const std::string fresh = folder.Path("fresh.json");
  ASSERT_TRUE(WriteFileAtomic(fresh, "1", nullptr));
  EXPECT_EQ(ModeOf(fresh), 0600u);

  const std::string shared = folder.Path("shared.json");
  store_test::WriteText(shared, "old");
  chmod(shared.c_str(), 0644);
  ASSERT_TRUE(WriteFileAtomic(shared, "new", nullptr));
  EXPECT_EQ(ModeOf(shared), 0644u);
}

struct FailureCase {
  const char* name;
  // Prepares the folder and returns the path to write.
  std::function<std::string(TempFolder&)> setUp;
  bool needsNonRoot = false;
  bool limitFileSize = false;
};

TEST(AtomicFileTest, FailedWriteKeepsWhatWasThereAndReports) {
  const std::string bigContent(4096, 'n');
  const FailureCase cases[] = {
      {"target is a folder",
       [](TempFolder& f) {
         store_test::WriteText(f.Path("prefs.json/inside"), "kept");
         return f.Path("prefs.json");
       }},
      {"parent is a file",
       [](TempFolder& f) {
         store_test::WriteText(f.Path("data"), "kept");
         return f.Path("data/prefs.json");
       }},
      {"write fails part-way",
       [](TempFolder& f) {
         store_test::WriteText(f.Path("prefs.json"), "kept");
         return f.Path("prefs.json");
       },
       false, true},
      {"folder is read-only",
       [](TempFolder& f) {
         store_test::WriteText(f.Path("ro/prefs.json"), "kept");
         chmod(f.Path("ro").c_str(), 0500);
         return f.Path("ro/prefs.json");
       },
       true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) continue;  // root writes into read-only folders
    TempFolder folder;
    const std::string path = c.setUp(folder);
    const std::string parent = std::filesystem::path(path).parent_path().string();
    std::vector<std::string> before = folder.Names();
    std::vector<std::string> beforeParent =
        std::filesystem::is_directory(parent) ? folder.Names(parent) : std::vector<std::string>{};

    std::string error;
    bool written;
    if (c.limitFileSize) {
      store_test::FileSizeLimit limit(100);
      written = WriteFileAtomic(path, bigContent, &error);
    } else {
      written = WriteFileAtomic(path, bigContent, &error);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(folder.Names(), before);
    if (!beforeParent.empty()) {
      EXPECT_EQ(folder.Names(parent), beforeParent) << "a temporary file was left";
    }
    for (const char* kept : {"prefs.json/inside", "data", "prefs.json", "ro/prefs.json"}) {
      const std::string keptPath = folder.Path(kept);
      if (std::filesystem::is_regular_file(keptPath)) {
        EXPECT_EQ(ReadFile(keptPath), "kept") << kept;
      }
    }
  }
}

TEST(AtomicFileTest, ReadFileGivesNothingForMissingFilesAndFolders) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.Path("missing.json")), std::nullopt);
  EXPECT_EQ(ReadFile(folder.Root()), std::nullopt);
}

}  // namespace
}  // namespace engine
