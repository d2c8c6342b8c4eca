#include "platform/store/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string Reason(int error) { return std::strerror(error); }

// Makes the missing folders of `path`, each private to the user; `why` names `target`.
bool MakeFolders(const fs::path& path, const std::string& target, std::string* why) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  fs::path parent = path.parent_path();
  if (!parent.empty() && parent != path && !MakeFolders(parent, target, why)) return false;
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    *why = "the data folder " + target + " cannot be made: " + Reason(errno);
    return false;
  }
  if (!fs::is_directory(path, ec)) {
    *why = "the data folder " + target + " cannot be made: " + path.string() + " is not a folder";
    return false;
  }
  return true;
}

// The process id written in the lock file, or "" when it holds none.
std::string Holder(int fd) {
  char buffer[32] = {};
  ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return "";
  std::string text(buffer, size_t(n));
  text.erase(text.find_last_not_of(" \n") + 1);
  return text.find_first_not_of("0123456789") == std::string::npos ? text : "";
}
}  // namespace

std::unique_ptr<DataLock> DataLock::Take(const std::string& folder, Outcome* outcome, std::string* why) {
  *outcome = Outcome::Failed;
  if (!MakeFolders(folder, folder, why)) return nullptr;
  std::string path = (fs::path(folder) / kFileName).string();
  // Never through a link: the lock belongs to this folder alone.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *why = "the lock file " + path + " cannot be opened: " + Reason(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *why = "the lock file " + path + " is not a regular file";
    ::close(fd);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    if (error == EWOULDBLOCK) {
      std::string holder = Holder(fd);
      *outcome = Outcome::Held;
      *why = "the game is already running on the data folder " + folder +
             (holder.empty() ? "" : " (process " + holder + ")");
    } else {
      *outcome = Outcome::Unlockable;
      *why = "the data folder " + folder + " cannot be locked: " + Reason(error);
    }
    ::close(fd);
    return nullptr;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  // Should the id not be written, the lock still holds; a refusal then names no process.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  *outcome = Outcome::Taken;
  return std::unique_ptr<DataLock>(new DataLock(fd));
}

DataLock::~DataLock() { ::close(fd_); }

}  // namespace engine
