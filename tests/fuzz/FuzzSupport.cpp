/*
 * Gives a fuzz target a private assets folder, fresh worlds and captured log lines. The first call
 * to Scratch does the process-wide set-up: it makes the folder, registers the types and points the
 * log at logLines, which TakeLog empties. Put, Remove and NewWorld reach the folder through
 * Scratch, so whichever comes first triggers that set-up.
 */
#include "FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "app/lib/RegisterAll.h"
#include "app/lib/Runner.h"
#include "core/MainSystem.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {

std::mutex logMutex;
std::vector<std::string> logLines;

// Removes the scratch folders of fuzz processes that are gone: libFuzzer's workers
// end without running exit handlers.
void RemoveDeadScratch(const fs::path& base) {
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind("tarvessa-fuzz-", 0) != 0) continue;
    // The prefix is 14 characters long, so tarvessa-fuzz-812 gives 812. A name with no number
    // there gives 0, which the test below rejects, since kill with pid 0 addresses the whole
    // process group.
    int pid = std::atoi(name.c_str() + 14);
    std::error_code gone;
    // Signal 0 delivers nothing and only tests for the process. ESRCH means it is gone; another
    // user's live process gives EPERM, and its folder stays.
    if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(it->path(), gone);
  }
}

std::string MakeScratch() {
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  RemoveDeadScratch(base);
  std::string dir = (base / ("tarvessa-fuzz-" + std::to_string(getpid()))).string();
  // A dead process may have had this same pid; RemoveDeadScratch finds the pid alive and leaves
  // that folder to this line.
  fs::remove_all(dir, ec);
  fs::create_directories(dir + "/data");
  for (const char* sub : {"templates", "animations", "sprites"}) {
    fs::create_directories(dir + "/" + sub);
    fs::copy(fs::path(TM_SOURCE_DIR "/tests/fixtures") / sub, fs::path(dir) / sub, fs::copy_options::recursive, ec);
  }
  // Keep the sprites small: a declared size the loader refuses is the PNG target's job.
  fs::remove(fs::path(dir) / "sprites/huge.png", ec);
  return dir;
}

// The folder to remove at exit (a copy: statics may be gone by then).
char scratchPath[4096];

void RemoveScratch() {
  std::error_code ec;
  fs::remove_all(scratchPath, ec);
}

std::string SetUp() {
  std::string dir = MakeScratch();
  std::snprintf(scratchPath, sizeof scratchPath, "%s", dir.c_str());
  std::atexit(RemoveScratch);
  app::RegisterAll(engine::TypeRegistry::Get());
  engine::Log::SetSink([](std::string_view line) {
    std::lock_guard<std::mutex> hold(logMutex);
    // Lines past 1000 are dropped until TakeLog empties the list, so a noisy input cannot grow it
    // without end.
    if (logLines.size() < 1000) logLines.emplace_back(line);
  });
  return dir;
}

}  // namespace

const std::string& Scratch() {
  static const std::string dir = SetUp();
  return dir;
}

void Put(const std::string& relative, std::string_view bytes) {
  std::string error;
  if (!engine::WriteFileAtomic(Scratch() + "/" + relative, bytes, &error)) Fail("cannot write the scratch file", {error});
}

void Remove(const std::string& relative) {
  std::error_code ec;
  fs::remove_all(Scratch() + "/" + relative, ec);
}

std::unique_ptr<engine::World> NewWorld(const std::string& assets) {
  GenericSingleton<Tarvessa_Mirelow::MainSystem>::ResetForNewRun();
  // Preferences a scene saved must not reach the next input.
  Remove("data");
  auto world = std::make_unique<engine::World>();
  world->MakeCurrent();
  app::RunOptions options;
  options.assets = assets;
  options.data = Scratch() + "/data";
  app::InstallServices(*world, options);
  app::AddSystems(*world);
  return world;
}

void Play(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  world.Step(1.0f);
}

std::vector<std::string> TakeLog() {
  std::lock_guard<std::mutex> hold(logMutex);
  std::vector<std::string> out;
  out.swap(logLines);
  return out;
}

// abort skips exit handlers, so RemoveScratch does not run; the folder stays until a later
// process's RemoveDeadScratch finds this pid gone.
void Fail(std::string_view what, const std::vector<std::string>& lines) {
  std::fprintf(stderr, "fuzz fault: %.*s\n", int(what.size()), what.data());
  for (const std::string& l : lines) std::fprintf(stderr, "  %s\n", l.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
