#pragma once
// What the save-loop helpers of the kill tests share: the journal line and the
// listing of temporary files left in a folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/AtomicFile.h"

namespace kill_helper {

// Appends one line to the journal with a single write, so a kill leaves whole lines.
inline void Note(int journal, const std::string& line) {
  std::string text = line + "\n";
  if (write(journal, text.data(), text.size()) != ssize_t(text.size())) std::_Exit(3);
}

// Prints each temporary file (".tmp-" in its name) still in `dir`, one a line.
inline void PrintTemps(const std::string& dir) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) std::printf("%s\n", e.path().c_str());
}

// The usual start-up step: the temporary files of killed writers removed, then
// those still left printed.
inline int ClearAndPrintTemps(const std::string& dir) {
  engine::ClearStaleTemps(dir);
  PrintTemps(dir);
  return 0;
}

// The helpers' command line, `save DIR JOURNAL | check DIR JOURNAL STATE | start DIR`,
// run by the three steps; 2 with the usage line for anything else.
inline int Main(int argc, char** argv, const char* name,
                const std::function<int(const std::string&, const std::string&)>& save,
                const std::function<int(const std::string&, const std::string&, const std::string&)>& check,
                const std::function<int(const std::string&)>& start) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "save") return save(args[1], args[2]);
  if (args.size() == 4 && args[0] == "check") return check(args[1], args[2], args[3]);
  if (args.size() == 2 && args[0] == "start") return start(args[1]);
  std::fprintf(stderr, "usage: %s save DIR JOURNAL | check DIR JOURNAL STATE | start DIR\n", name);
  return 2;
}

}  // namespace kill_helper
