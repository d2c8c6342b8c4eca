#pragma once
// Files packaged with the game, under the assets root (Services::Get().assetsRoot(),
// by default "assets", relative to the working folder; the tools and tests point it
// elsewhere).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text table `<assets root>/text/NAME.json`, as raw text. `name` is a plain file
// name: an empty name or one holding '/', '\\', "..", or a NUL byte is refused, so no
// outside input can pick a path. Refused names and missing tables give an error line
// and nullopt.
std::optional<std::string> LoadText(std::string_view name);

// Why `name` may not be used as a plain file name in an assets folder (empty, a
// path separator, "..", a control character), or null when it may.
const char* RefuseFileName(std::string_view name);
// Why `path` may not be used as a path below an assets folder (empty, absolute,
// a backslash, "..", a control character), or null when it may.
const char* RefuseRelativePath(std::string_view path);

}  // namespace engine
