/*
 * Forks the server binary, learns its port from its standard output and ends it by signal. A pid_
 * above 0 means a child not yet reaped; both ways of ending it reap it and set pid_ to -1, so a
 * second call does nothing.
 */
#include "support/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace cloudtest {

ServerProcess::~ServerProcess() { Terminate(); }

bool ServerProcess::Start(const std::vector<std::string>& args, std::string* error) {
  int out[2];
  if (pipe(out) != 0) return *error = "pipe failed", false;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv{const_cast<char*>(TM_CLOUD_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  // If the parent kept this end open, read could not report end of file when the child dies early.
  close(out[1]);
  std::string seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Reading on to a newline, not just to the first bytes, keeps the port's digits from being cut
  // in two.
  while (seen.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, size_t(n));
  }
  close(out[0]);
  std::smatch m;
  if (!std::regex_search(seen, m, std::regex("listening on https?://127\\.0\\.0\\.1:([0-9]+)"))) {
    *error = "the server did not start: \"" + seen + "\"";
    Terminate();
    return false;
  }
  port_ = std::stoi(m[1]);
  return true;
}

void ServerProcess::Kill9() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void ServerProcess::Terminate() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // A server that does not stop within 10 s is killed.
  for (int i = 0; i < 1000; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return void(pid_ = -1);
    usleep(10000);
  }
  Kill9();
}

}  // namespace cloudtest
