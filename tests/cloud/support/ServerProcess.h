#pragma once
// tarvessa-cloud as a process of its own, for the tests that kill it: started with
// the given arguments on 127.0.0.1, its port read from the first line it prints.
#include <sys/types.h>

#include <string>
#include <vector>

namespace cloudtest {

class ServerProcess {
 public:
  ~ServerProcess();
  // Starts the server and waits (at most 20 s) until it says where it listens;
  // false with the reason in `error`.
  bool Start(const std::vector<std::string>& args, std::string* error);
  void Kill9();    // at once, as a crash would
  void Terminate();  // SIGTERM, then waits for it
  int port() const { return port_; }
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

}  // namespace cloudtest
