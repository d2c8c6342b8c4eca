/*
 * Checks a tool makes on its command line before it starts work. The path checks share one
 * convention: the result is the reason for refusing, or "" when the path is fine, so callers test
 * for an empty string. For inputs the path is looked at first, then its kind is judged, and last
 * it is really opened and closed again. The check for a PNG output looks at the path without
 * following a link and reuses the folder check when the file is new.
 */
#include "app/lib/CommandLine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {
namespace {
// Why `path` cannot be looked at, or "" with `info` filled.
std::string Stat(const std::string& path, struct stat* info) {
  if (path.empty()) return "is an empty name";
  if (stat(path.c_str(), info) == 0) return "";
  return errno == ENOENT ? "does not exist" : std::string("cannot be looked at (") + std::strerror(errno) + ")";
}

// Whether the regular file at `path` starts with the PNG signature.
bool HoldsPng(const std::string& path) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // O_NOFOLLOW makes the open fail on a link, in keeping with the lstat in RefusePngOutput.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  unsigned char head[8] = {};
  // A file shorter than eight bytes, an empty one included, gives a short read and counts as no
  // PNG.
  bool png = read(fd, head, sizeof head) == ssize_t(sizeof head) && std::memcmp(head, kSignature, 8) == 0;
  close(fd);
  return png;
}
}  // namespace

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

bool AsksForVersion(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--version") return true;
  return false;
}

std::string VersionLine(const std::string& tool) { return tool + " (Tarvessa Mirelow) " TM_VERSION; }

std::string FindAssets() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    std::filesystem::path bin = exe.parent_path();
    // For /usr/bin/tool this tries /usr/share/tarvessa-mirelow/assets, then /usr/bin/assets; a
    // folder counts only if it has `scenes` in it.
    for (const std::filesystem::path& dir : {bin.parent_path() / "share/tarvessa-mirelow/assets", bin / "assets"})
      if (std::filesystem::is_directory(dir / "scenes", ec)) return dir.string();
  }
  return "assets";
}

std::string UnreadableFile(const std::string& path) {
  struct stat info {};
  if (std::string why = Stat(path, &info); !why.empty()) return why;
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  // stat succeeds even on a file without read permission, so only an open tells. The kind is
  // checked first because opening a FIFO to read would block.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be opened (") + std::strerror(errno) + ")";
  close(fd);
  return "";
}

std::string UnreadableFolder(const std::string& path) {
  struct stat info {};
  if (std::string why = Stat(path, &info); !why.empty()) return why;
  if (!S_ISDIR(info.st_mode)) return "is not a folder";
  DIR* dir = opendir(path.c_str());
  if (!dir) return std::string("cannot be opened (") + std::strerror(errno) + ")";
  closedir(dir);
  return "";
}

std::string RefusePngOutput(const std::string& path) {
  if (path.empty()) return "it is an empty name";
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    // Only ENOENT means a new file; with other errors something may already be there.
    if (errno != ENOENT) return std::string("it cannot be looked at (") + std::strerror(errno) + ")";
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "out.png" has an empty parent path, which stands for the current folder.
    if (std::string why = UnreadableFolder(folder.empty() ? "." : folder); !why.empty())
      return "its folder " + folder + " " + why;
    return "";
  }
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  if (!HoldsPng(path)) return "it exists and is not a PNG";
  return "";
}

}  // namespace app
