/*
 * Loads packaged text tables and decides which names and paths are acceptable. LoadText puts its
 * name through RefuseFileName before it builds a path, so a refused name never reaches the disk.
 * Both Refuse functions answer with a string literal, which the caller need not free, and end with
 * the shared control character test.
 */
#include "platform/store/Resources.h"

#include <cstdio>

#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
std::optional<std::string> LoadText(std::string_view name) {
  if (const char* why = RefuseFileName(name)) {
    Log::Error("text table name \"" + Printable(name) + "\" refused: " + why);
    return std::nullopt;
  }
  std::string path = Services::Get().assetsRoot() + "/text/" + std::string(name) + ".json";
  std::optional<std::string> text = ReadFile(path);
  if (!text) Log::Error("text table " + Printable(path) + " cannot be read");
  return text;
}

namespace {
const char* ControlCharacter(std::string_view text) {
  // Read as unsigned so that UTF-8 bytes from 0x80 up pass; as signed chars they would be negative
  // and fall below 0x20.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return "it holds a control character";
  return nullptr;
}
}  // namespace

const char* RefuseFileName(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.find_first_of("/\\") != std::string_view::npos) return "it holds a path separator";
  // Matches anywhere in the name, so "a..b" is refused too.
  if (name.find("..") != std::string_view::npos) return "it holds \"..\"";
  return ControlCharacter(name);
}

const char* RefuseRelativePath(std::string_view path) {
  if (path.empty()) return "it is empty";
  if (path.front() == '/') return "it is an absolute path";
  if (path.find('\\') != std::string_view::npos) return "it holds a backslash";
  if (path.find("..") != std::string_view::npos) return "it holds \"..\"";
  return ControlCharacter(path);
}

}  // namespace engine
