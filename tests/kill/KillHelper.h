#pragma once
// What the save-loop helpers of the kill tests share: the journal line and the
// listing of temporary files left in a folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace kill_helper
