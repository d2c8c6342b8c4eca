#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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

// Creates the temporary file beside `target` and returns its stream; `tempPath` gets its name.
std::FILE* OpenTemp(const fs::path& target, std::string& tempPath) {
  std::string name = target.filename().string();
  name.insert(0, 1, '.');
  name += ".tmp-XXXXXX";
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

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view content, std::string* error) {
  if (path.empty()) return Fail(error, "cannot write a file with an empty path");
  const fs::path target(path);
  if (target.filename().empty()) return Fail(error, "cannot write " + path + ": it names a folder");
  std::error_code ec;
  if (fs::is_directory(target, ec)) return Fail(error, "cannot write " + path + ": it is a folder");
  if (!target.parent_path().empty()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return Fail(error, "cannot create the folder of " + path + ": " + ec.message());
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

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

}  // namespace engine
