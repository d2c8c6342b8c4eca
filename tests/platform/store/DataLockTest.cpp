/*
 * Checks that a data folder has one holder at a time, inside one process and between processes.
 * Take answers with an owned lock or null, an outcome that tells a held folder from a failed
 * attempt, and a reason in words. The lock lasts as long as the returned object or the process
 * holding it, so the tests let go by resetting the pointer and by killing the holder. Forked
 * children play the other process and report back by exit status or through a pipe.
 */
#include "platform/store/DataLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "StoreTestSupport.h"

namespace engine {
namespace {

using store_test::TempFolder;
using Outcome = DataLock::Outcome;

TEST(DataLockTest, OneHolderAtATimeAndTheRefusalNamesIt) {
  TempFolder folder;
  const std::string data = folder.Path("data");
  Outcome outcome;
  std::string why;
  auto first = DataLock::Take(data, &outcome, &why);
  ASSERT_EQ(outcome, Outcome::Taken) << why;
  ASSERT_NE(first, nullptr);

  // Another lock, in this process or in another one, is refused while it lives.
  EXPECT_EQ(DataLock::Take(data, &outcome, &why), nullptr);
  EXPECT_EQ(outcome, Outcome::Held);
  // The message names the holder. Here the holder and the refused caller are the same process, so
  // its own id is expected.
  EXPECT_EQ(why, "the game is already running on the data folder " + data + " (process " +
                     std::to_string(getpid()) + ")");
  pid_t child = fork();
  if (child == 0) {
    Outcome theirs;
    std::string reason;
    // Null alone would also fit a failed attempt, so the outcome has to say Held as well.
    bool refused = DataLock::Take(data, &theirs, &reason) == nullptr && theirs == Outcome::Held;
    // _exit runs no destructors, so the child's copy of the first lock is not torn down on the way
    // out.
    _exit(refused ? 0 : 1);
  }
  int wstatus = 0;
  waitpid(child, &wstatus, 0);
  EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << "another process took the held lock";

  first.reset();
  // The new lock is a temporary and is let go at the end of this statement.
  EXPECT_NE(DataLock::Take(data, &outcome, &why), nullptr) << why;
  EXPECT_EQ(outcome, Outcome::Taken);
}

TEST(DataLockTest, AKilledHolderLetsGo) {
  TempFolder folder;
  const std::string data = folder.Path("data");
  // The child sends one byte after its Take, so the parent does not try the lock before the child
  // has it. An 'n' tells the parent that the child failed to get it.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    Outcome outcome;
    std::string why;
    auto lock = DataLock::Take(data, &outcome, &why);
    char c = lock ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    // Keeps the child alive, and the lock with it, until the parent kills it.
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  Outcome outcome;
  std::string why;
  EXPECT_EQ(DataLock::Take(data, &outcome, &why), nullptr);
  EXPECT_EQ(outcome, Outcome::Held);
  // SIGKILL cannot be caught, so no destructor runs in the child and the lock has to go with the
  // process.
  kill(child, SIGKILL);
  // kill returns without waiting for the death. The wait makes sure the holder is gone before the
  // next Take.
  waitpid(child, nullptr, 0);
  EXPECT_NE(DataLock::Take(data, &outcome, &why), nullptr) << why;
  close(ready[0]);
  close(ready[1]);
}

TEST(DataLockTest, MakesAPrivateFolderAndRefusesWhatIsNoLockFile) {
  TempFolder folder;
  // With no umask to narrow the mode, the 0700 found below has to come from Take itself.
  mode_t mask = umask(0);
  Outcome outcome;
  std::string why;
  auto lock = DataLock::Take(folder.Path("a/data"), &outcome, &why);
  umask(mask);
  ASSERT_NE(lock, nullptr) << why;
  struct stat info {};
  ASSERT_EQ(stat(folder.Path("a/data").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  struct Case {
    const char* name;
    std::string folder;
    std::string says;
  };
  // The temporary streams close at the end of their statements, so the text is on disk before Take
  // runs.
  std::ofstream(folder.Path("file")) << "x";
  std::ofstream(folder.Path("elsewhere")) << "x";
  ASSERT_EQ(mkdir(folder.Path("linked").c_str(), 0700), 0);
  // The link leads to an existing ordinary file, so an open that followed it would succeed and
  // could write there. The read at the end checks that file's text.
  ASSERT_EQ(symlink(folder.Path("elsewhere").c_str(), folder.Path("linked/instance.lock").c_str()), 0);
  ASSERT_EQ(mkdir(folder.Path("folder").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(folder.Path("folder/instance.lock").c_str(), 0700), 0);
  const Case cases[] = {
      {"a file where the folder goes", folder.Path("file/data"), "cannot be made"},
      {"a link where the lock file goes", folder.Path("linked"), "cannot be opened"},
      {"a folder where the lock file goes", folder.Path("folder"), "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataLock::Take(c.folder, &outcome, &why), nullptr);
    // Failed and not Held: no other process is in the way here, the path itself is.
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
  std::ifstream elsewhere(folder.Path("elsewhere"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(elsewhere), {}), "x") << "the link's target was written";
}

}  // namespace
}  // namespace engine
