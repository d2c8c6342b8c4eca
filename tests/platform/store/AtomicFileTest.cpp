/*
 * Checks that a file is replaced whole or not at all, that damaged files are kept under new names,
 * and that what a dead writer left is cleared. The tests work in a TempFolder of their own and
 * often compare its listing as well as the file's bytes, since a leftover temporary file shows
 * only there. Failures are real ones, made with blocked paths, folder modes and file-size limits.
 * Where a writer has to be dead, a forked child plays it, and the parent waits for the child
 * before it looks at the folder or uses the process id.
 */
#include "platform/store/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "StoreTestSupport.h"

namespace engine {
namespace {

using store_test::TempFolder;

// The mask drops the file type, leaving the permission bits. A path that cannot be read gives 0
// from the zeroed struct, which matches no mode expected here.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(AtomicFileTest, WritesIntoMissingFoldersAndReadsBackExactBytes) {
  TempFolder folder;
  const std::string path = folder.Path("a/b/data.bin");
  // The length is given because of the NUL: 8 characters, a newline, the NUL, 6 letters, 0xff, CR
  // and LF make 19. Without it the string would end after 9 bytes.
  const std::string content("line one\n\0binary\xff\r\n", 19);

  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, content, &error)) << error;
  EXPECT_EQ(ReadFile(path), content);
  EXPECT_EQ(folder.Names(folder.Path("a/b")), std::vector<std::string>{"data.bin"});

  // An empty file reads back as an empty string, which is a different answer from the nullopt
  // given for a missing one.
  ASSERT_TRUE(WriteFileAtomic(path, "", &error)) << error;
  EXPECT_EQ(ReadFile(path), "");
}

TEST(AtomicFileTest, ReplacingLeavesOnlyTheNewFile) {
  TempFolder folder;
  const std::string path = folder.Path("prefs.json");
  // The error pointer may be null when the caller does not want the reason.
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
  // The mode is set after the file is made, so the umask has no say in it, and 0644 differs from
  // the 0600 a new file gets, so a kept mode can be told from a fresh one.
  chmod(shared.c_str(), 0644);
  ASSERT_TRUE(WriteFileAtomic(shared, "new", nullptr));
  EXPECT_EQ(ModeOf(shared), 0644u);
}

// The data folder holds the player's record and device secret: folders made for a
// file are the user's alone, whatever the umask says.
TEST(AtomicFileTest, MadeFoldersArePrivateUnderAnyUmask) {
  // A folder asked for with 0777 would come out as 0777 under mask 0 and 0755 under 022. Only 077
  // would give 0700 by itself.
  for (mode_t mask : {mode_t(0), mode_t(022), mode_t(077)}) {
    SCOPED_TRACE(mask);
    TempFolder folder;
    mode_t before = umask(mask);
    bool written = WriteFileAtomic(folder.Path("data/tarvessa/prefs.json"), "{}", nullptr);
    // The umask belongs to the whole process. It is put back before the assertion, which would
    // leave the test on failure.
    umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(folder.Path("data")), 0700u);
    EXPECT_EQ(ModeOf(folder.Path("data/tarvessa")), 0700u);
  }
}

// Keeping a damaged file: moved aside under a new name, or copied, never over an
// earlier one.
TEST(AtomicFileTest, FilesKeptAsideNeverReplaceEarlierOnes) {
  TempFolder folder;
  const std::string path = folder.Path("cloud-outbox.json");
  std::string error;
  std::vector<std::string> moved;
  for (const char* text : {"one", "two"}) {
    store_test::WriteText(path, text);
    moved.push_back(MoveAside(path, "corrupt", &error));
    ASSERT_FALSE(moved.back().empty()) << error;
  }
  EXPECT_NE(moved[0], moved[1]);
  EXPECT_EQ(ReadFile(moved[0]), "one");
  EXPECT_EQ(ReadFile(moved[1]), "two");
  EXPECT_FALSE(ReadFile(path));
  // KeepCopy is handed the bytes, so it works although the file at this path has just been moved
  // away. The number goes up to the next free name.
  EXPECT_EQ(KeepCopy(path, "damaged", "a", &error), path + ".damaged-1");
  EXPECT_EQ(KeepCopy(path, "damaged", "b", &error), path + ".damaged-2");
  EXPECT_EQ(ReadFile(path + ".damaged-1"), "a");
  EXPECT_EQ(ModeOf(path + ".damaged-2"), 0600u);
  EXPECT_EQ(MoveAside(folder.Path("missing"), "corrupt", &error), "");
  EXPECT_NE(error.find("missing"), std::string::npos);
}

// One way for a write to fail. Each setUp leaves the text "kept" either in the file to be replaced
// or in whatever blocks the path, so the loop can check that it survived.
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
         // Writing a file below prefs.json makes prefs.json itself a folder, and a plain file
         // cannot be renamed over a folder.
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
         // With 0500 the folder can still be listed and its file read, but no new name can be made
         // in it. The mode comes last because the file has to be put there first.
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
    // When the parent is itself a file, as in the second case, there is nothing to list. The empty
    // vector then switches off the later comparison; in the other cases the parent holds at least
    // one name.
    std::vector<std::string> beforeParent =
        std::filesystem::is_directory(parent) ? folder.Names(parent) : std::vector<std::string>{};

    std::string error;
    bool written;
    if (c.limitFileSize) {
      // The content is 4096 bytes, so the write can start but not finish. The limit ends with this
      // block, before the checks run.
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
    // One list serves all the cases. A path that is not a regular file in this case is passed
    // over: in the first one prefs.json is a folder, so only the file inside it is read.
    for (const char* kept : {"prefs.json/inside", "data", "prefs.json", "ro/prefs.json"}) {
      const std::string keptPath = folder.Path(kept);
      if (std::filesystem::is_regular_file(keptPath)) {
        EXPECT_EQ(ReadFile(keptPath), "kept") << kept;
      }
    }
  }
}

// The process id of a child that has already exited: a writer that is gone.
pid_t DeadPid() {
  pid_t child = fork();
  // _exit skips the exit handlers and buffered output the child copied from the test process.
  if (child == 0) _exit(0);
  // Until it is waited for, an exited child still holds its process id and would look alive.
  waitpid(child, nullptr, 0);
  return child;
}

// A save killed half-way (here by its file-size limit) leaves its temporary file;
// the next start removes it and keeps the file the save was replacing.
TEST(AtomicFileTest, ClearStaleTempsRemovesWhatAKilledSaveLeft) {
  TempFolder folder;
  const std::string path = folder.Path("prefs.json");
  ASSERT_TRUE(WriteFileAtomic(path, "old", nullptr));

  pid_t child = fork();
  if (child == 0) {
    // No core file may be written, as it could turn up beside the files being counted. The 16-byte
    // limit stops the 4096-byte save after its first bytes.
    rlimit none{0, 0}, small{16, 16};
    setrlimit(RLIMIT_CORE, &none);
    setrlimit(RLIMIT_FSIZE, &small);
    // A child inherits ignored signals. If this one were ignored, the write would return an error
    // instead of killing the process, and the save could clean up after itself.
    signal(SIGXFSZ, SIG_DFL);
    WriteFileAtomic(path, std::string(4096, 'n'), nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
  ASSERT_EQ(folder.Names().size(), 2u) << "no temporary file was left";

  // The temporary file counts as stale because its writer, the child, has been waited for and is
  // gone.
  EXPECT_EQ(ClearStaleTemps(folder.Root()), 1);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(ReadFile(path), "old");
}

// Only our own temporary names, only regular files, only when their writer is gone.
TEST(AtomicFileTest, ClearStaleTempsLeavesEverythingElse) {
  TempFolder folder;
  const std::string dead = std::to_string(DeadPid());
  // The shape that counts as ours: a dot, the file's name, ".tmp-", the writer's process id, a
  // dash and six characters. The names below each break one part of it or belong to a live
  // process.
  const std::string stale = ".prefs.json.tmp-" + dead + "-a1B2c3";
  const std::vector<std::string> files = {
      stale,
      ".prefs.json.tmp-" + std::to_string(getpid()) + "-a1B2c3",  // this process: still writing
      ".prefs.json.tmp-1-a1B2c3",                                 // init is alive
      ".prefs.json.tmp-" + dead + "-a1B2",                        // the rest are not our names
      ".prefs.json.tmp-" + dead + "-a1B2c3.bak",
      ".tmp-" + dead + "-a1B2c3",
      "prefs.json.tmp-" + dead + "-a1B2c3",
      "prefs.json",
      "notes.txt"};
  for (const std::string& name : files) store_test::WriteText(folder.Path(name), "x");
  // This folder and the link after it have proper names and a dead writer, so only their kind
  // protects them. The link points at a regular file, so a check that followed links would take it
  // for one.
  std::filesystem::create_directory(folder.Path(".store.json.tmp-" + dead + "-zzzzzz"));
  std::filesystem::create_symlink(folder.Path("notes.txt"), folder.Path(".link.json.tmp-" + dead + "-yyyyyy"));
  std::vector<std::string> before = folder.Names();

  EXPECT_EQ(ClearStaleTemps(folder.Root()), 1);

  // The listing from before, less the one stale name, must match exactly, so an extra removal
  // shows up as well.
  std::erase(before, stale);
  EXPECT_EQ(folder.Names(), before);
  EXPECT_EQ(ClearStaleTemps(folder.Path("missing")), 0);
}

TEST(AtomicFileTest, ReadFileGivesNothingForMissingFilesAndFolders) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.Path("missing.json")), std::nullopt);
  // On Linux a folder can be opened for reading and fails only at the read, so a successful open
  // is not enough to return text.
  EXPECT_EQ(ReadFile(folder.Root()), std::nullopt);
}

}  // namespace
}  // namespace engine
