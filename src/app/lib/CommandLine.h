#pragma once
// Pieces every tool's command line shares: asking for help, and the checks that
// files and folders named on it can be read before any work starts.
#include <string>
#include <vector>

namespace app {

// Whether `args` asks for the usage text: --help or -h anywhere.
bool AsksForHelp(const std::vector<std::string>& args);

// Why `path` cannot be read as a file ("does not exist", "is a folder", ...), or ""
// when it can.
std::string UnreadableFile(const std::string& path);
// Why `path` cannot be read as a folder, or "" when it can.
std::string UnreadableFolder(const std::string& path);

}  // namespace app
