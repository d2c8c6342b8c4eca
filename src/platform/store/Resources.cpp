#include "platform/store/Resources.h"

#include <cstdio>

#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

std::string& Root() {
  static std::string root = "assets";
  return root;
}


// Why `name` may not be used as a file name, or null when it may.
const char* Refusal(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.find_first_of("/\\") != std::string_view::npos) return "it holds a path separator";
  if (name.find("..") != std::string_view::npos) return "it holds \"..\"";
  if (name.find('\0') != std::string_view::npos) return "it holds a NUL byte";
  return nullptr;
}

}  // namespace

void SetAssetsRoot(std::string root) { Root() = std::move(root); }
const std::string& AssetsRoot() { return Root(); }

std::optional<std::string> LoadText(std::string_view name) {
  if (const char* why = Refusal(name)) {
    Log::Error("text table name \"" + Printable(name) + "\" refused: " + why);
    return std::nullopt;
  }
  std::string path = Root() + "/text/" + std::string(name) + ".json";
  std::optional<std::string> text = ReadFile(path);
  if (!text) Log::Error("text table " + Printable(path) + " cannot be read");
  return text;
}

}  // namespace engine
