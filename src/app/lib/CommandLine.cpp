#include "app/lib/CommandLine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {
namespace {
// Why `path` cannot be looked at, or "" with `info` filled.
std::string Stat(const std::string& path, struct stat* info) {
  if (path.empty()) return "is an empty name";
  if (stat(path.c_str(), info) == 0) return "";
  return errno == ENOENT ? "does not exist" : std::strerror(errno);
}
}  // namespace

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

std::string UnreadableFile(const std::string& path) {
  struct stat info {};
  if (std::string why = Stat(path, &info); !why.empty()) return why;
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  close(fd);
  return "";
}

std::string UnreadableFolder(const std::string& path) {
  struct stat info {};
  if (std::string why = Stat(path, &info); !why.empty()) return why;
  if (!S_ISDIR(info.st_mode)) return "is not a folder";
  DIR* dir = opendir(path.c_str());
  if (!dir) return std::strerror(errno);
  closedir(dir);
  return "";
}

}  // namespace app
