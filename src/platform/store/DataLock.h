#pragma once
// One running game per data folder. The lock is an advisory lock (flock) on the file
// "instance.lock" in the folder, held while the DataLock lives and let go by the
// system when the process ends, however it ends (kill -9 included). The file holds
// the holder's process id, so a refusal can name it.
#include <memory>
#include <string>

namespace engine {

class DataLock {
 public:
  enum class Outcome { Taken, Held, Failed, Unlockable };

  // Takes the folder's lock, making the folder (mode 0700) when it is missing.
  // Held: another process, or another DataLock of this one, has it; `why` says so
  // and names the holder. Failed: the folder cannot be made or the lock file not
  // opened. Unlockable: the file system refuses locks on that file. `why` says why.
  // A lock comes back only with Taken.
  static std::unique_ptr<DataLock> Take(const std::string& folder, Outcome* outcome, std::string* why);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

  static constexpr const char* kFileName = "instance.lock";

 private:
  explicit DataLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
