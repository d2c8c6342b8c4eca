#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Writes all of `content` to the open stream, then pushes it to the disk.
bool WriteAndSync(std::FILE* file, std::string_view content) {
  if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file) != content.size()) {
    return false;
  }
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const fs::path& folder) {
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Makes `folder` and the missing folders above it private to the user (0700),
// whatever the umask: they hold the player's data. "" on success, else why not.
std::string MakeFolders(const fs::path& folder) {
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return "";
  if (std::string why = MakeFolders(folder.parent_path()); !why.empty()) return why;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  if (!fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
  return "";
}

// Temporary files are ".NAME.tmp-PID-XXXXXX": the writer's process id makes a file
// left by a killed save recognisable as stale (ClearStaleTemps).
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempRandom = 6;  // mkostemp's XXXXXX

// Creates the temporary file beside `target` and returns its stream; `tempPath` gets its name.
std::FILE* OpenTemp(const fs::path& target, std::string& tempPath) {
  std::string name = target.filename().string();
  name.insert(0, 1, '.');  // not "." + name: GCC 12 warns falsely (-Wrestrict) on that at -O2
  name += kTempMark;
  name += std::to_string(getpid()) + "-" + std::string(kTempRandom, 'X');
  tempPath = (target.parent_path() / name).string();
  int fd = mkostemp(tempPath.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat old {};
  mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;
  fchmod(fd, mode);
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    unlink(tempPath.c_str());
  }
  return file;
}

// The process id in a temporary file's name, or 0 when `name` is not one of ours.
pid_t TempWriter(std::string_view name) {
  size_t mark = name.rfind(kTempMark);
  if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
  std::string_view rest = name.substr(mark + kTempMark.size());  // PID-XXXXXX
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos || rest.size() != dash + 1 + kTempRandom) return 0;
  for (char c : rest.substr(dash + 1))
    if (!std::isalnum(static_cast<unsigned char>(c))) return 0;
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  return ec == std::errc() && end == rest.data() + dash && pid > 0 ? pid : 0;
}

// Whether no process with this id is running (so its writes have ended).
bool Gone(pid_t pid) { return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

int ClearStaleTemps(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t writer = TempWriter(it->path().filename().string());
    if (writer == 0 || !it->is_regular_file(ec) || it->is_symlink(ec) || !Gone(writer)) continue;
    if (unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool WriteFileAtomic(const std::string& path, std::string_view content, std::string* error) {
  if (path.empty()) return Fail(error, "cannot write a file with an empty path");
  const fs::path target(path);
  if (target.filename().empty()) return Fail(error, "cannot write " + path + ": it names a folder");
  std::error_code ec;
  if (fs::is_directory(target, ec)) return Fail(error, "cannot write " + path + ": it is a folder");
  if (!target.parent_path().empty()) {
    if (std::string why = MakeFolders(target.parent_path()); !why.empty())
      return Fail(error, "cannot create the folder of " + path + ": " + why);
  }

  std::string tempPath;
  std::FILE* file = OpenTemp(target, tempPath);
  if (!file) return Fail(error, SystemError("cannot create a temporary file for", path));
  bool written = WriteAndSync(file, content);
  std::string message = written ? "" : SystemError("cannot write", path);
  bool closed = std::fclose(file) == 0;
  if (written && !closed) message = SystemError("cannot write", path);
  if (!written || !closed) {
    unlink(tempPath.c_str());
    return Fail(error, message);
  }
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    std::string message = SystemError("cannot replace", path);
    unlink(tempPath.c_str());
    return Fail(error, message);
  }
  SyncFolder(target.parent_path());
  return true;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Opened without waiting: a FIFO or a device named as the file is refused, not read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno == ENOENT ? "no such file" : std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file");
  }
  if (std::uintmax_t(info.st_size) > maxBytes) {
    ::close(fd);
    return fail(std::to_string(info.st_size) + " bytes is over the limit of " + std::to_string(maxBytes));
  }
  std::string content;
  content.reserve(size_t(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string reason = std::string("cannot be read (") + std::strerror(errno) + ")";
      ::close(fd);
      return fail(reason);
    }
    if (n == 0) break;
    content.append(buffer, size_t(n));
    if (content.size() > maxBytes) {  // it grew while being read
      ::close(fd);
      return fail("over the limit of " + std::to_string(maxBytes) + " bytes");
    }
  }
  ::close(fd);
  return content;
}

std::optional<std::string> ReadFile(const std::string& path) {
  return ReadRegularFile(path, std::numeric_limits<std::uintmax_t>::max(), nullptr);
}

std::string MoveAside(const std::string& path, std::string_view tag, std::string* error) {
  const std::string base = path + "." + std::string(tag) + "-" + std::to_string(std::time(nullptr));
  std::string aside = base;
  for (int n = 1; n < 10000; ++n) {
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EINVAL || errno == ENOSYS) {
      // The file system cannot refuse to replace: look first instead.
      struct stat st {};
      if (lstat(aside.c_str(), &st) != 0 && errno == ENOENT) {
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        break;
      }
      errno = EEXIST;
    }
    if (errno != EEXIST) break;
    aside = base + "-" + std::to_string(n);
  }
  Fail(error, SystemError("cannot move aside", path));
  return "";
}

std::string KeepCopy(const std::string& path, std::string_view tag, std::string_view content, std::string* error) {
  for (int n = 1; n < 10000; ++n) {
    std::string copy = path + "." + std::string(tag) + "-" + std::to_string(n);
    int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      Fail(error, SystemError("cannot create", copy));
      return "";
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) close(fd);
    bool ok = file && WriteAndSync(file, content);
    if (file && std::fclose(file) != 0) ok = false;
    if (ok) return copy;
    Fail(error, SystemError("cannot write", copy));
    unlink(copy.c_str());
    return "";
  }
  Fail(error, "cannot keep a copy of " + path + ": every name is taken");
  return "";
}

}  // namespace engine
