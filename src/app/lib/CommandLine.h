#pragma once
// Pieces every tool's command line shares: asking for help, and the checks that
// files and folders named on it can be read before any work starts.
#include <string>
#include <vector>

namespace app {

// Whether `args` asks for the usage text: --help or -h anywhere.
bool AsksForHelp(const std::vector<std::string>& args);
// Whether `args` asks for the version: --version anywhere.
bool AsksForVersion(const std::vector<std::string>& args);
// "TOOL (Tarvessa Mirelow) VERSION", the line --version prints.
std::string VersionLine(const std::string& tool);

// The game's assets folder when none is named: the installed one
// (PREFIX/share/tarvessa-mirelow/assets, PREFIX being the folder above the
// executable's), else an `assets` folder beside the executable, else ./assets
// (which may not exist: the caller's check then names it).
std::string FindAssets();

// Why `path` cannot be read as a file, as words that follow "it" ("does not exist",
// "is a folder", ...), or "" when it can.
std::string UnreadableFile(const std::string& path);
// Why `path` cannot be read as a folder, or "" when it can.
std::string UnreadableFolder(const std::string& path);

// Why a PNG may not be written at `path` ("it is a folder"), or "" when it may: only a new file in an
// existing folder, or a regular file that already holds a PNG, is replaced.
// Folders, links, special files and files of any other kind are refused.
std::string RefusePngOutput(const std::string& path);

}  // namespace app
