// tarvessa-cloud: the game's record service. Reads its settings, opens the record
// store (applying the schema), and serves until SIGINT or SIGTERM. The first line on
// standard output says where it listens, for scripts that start it.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "cloud/Auth.h"
#include "cloud/Server.h"
#include "cloud/Settings.h"
#include "cloud/storage/RecordStore.h"

#ifndef TM_CLOUD_VERSION
#define TM_CLOUD_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  cloud::ParsedCommandLine parsed = cloud::ParseCommandLine({argv + 1, argv + argc});
  if (parsed.help) return std::fputs(cloud::HelpText().c_str(), stdout), 0;
  if (parsed.version) return std::printf("tarvessa-cloud %s\n", TM_CLOUD_VERSION), 0;
  auto fail = [](const std::string& why) {
    std::fprintf(stderr, "tarvessa-cloud: %s\n", why.c_str());
    return 2;
  };
  if (!parsed.error.empty()) return fail(parsed.error);
  const cloud::Settings& settings = parsed.settings;

  std::FILE* log = stderr;
  if (!settings.logFile.empty()) {
    int fd = open(settings.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
    if (fd < 0 || !(log = fdopen(fd, "a"))) return fail("--logFile " + settings.logFile + " cannot be opened");
  }
  std::string error;
  mkdir(settings.stateDir.c_str(), 0700);
  auto key = cloud::LoadServerKey(settings.keyFile, settings.stateDir, &error);
  if (!key) return fail("no token key: " + error);
  std::optional<std::string> operatorKey;
  if (!settings.operatorKeyFile.empty() && !(operatorKey = cloud::ReadSecretFile(settings.operatorKeyFile, &error)))
    return fail("--operatorKeyFile: " + error);
  auto store = cloud::OpenRecordStore(settings.DatabaseUrl(), settings.dbConnections, &error);
  if (!store) return fail("the database cannot be opened: " + error);

  // Signals are taken by one thread, which stops the server.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  cloud::CloudServer server(settings, *store, *key, operatorKey, log);
  if (!server.Bind(&error)) return fail(error);
  std::printf("tarvessa-cloud: listening on %s://%s:%d (%s)\n", settings.tlsCert.empty() ? "http" : "https",
              settings.host().find(':') != std::string::npos ? ("[" + settings.host() + "]").c_str()
                                                              : settings.host().c_str(),
              server.port(), store->engine());
  std::fflush(stdout);
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  bool ok = server.Run();
  // Run also ends when listening failed: wake the waiter (a signal to the process
  // reaches the one thread waiting for it; after a stop it stays pending, unseen).
  kill(getpid(), SIGTERM);
  waiter.join();
  return ok ? 0 : 1;
}
