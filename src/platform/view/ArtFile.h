#pragma once
// A drawing file of assets/art/ as the game reads it: one regular file, small, an
// SVG document that uses only what the game's rasteriser draws. The window reads
// drawings through ReadArtFile and the lint judges them with the same function, so
// a drawing the lint passes is one the window draws.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The largest drawing file read; a larger one is refused before it is read.
constexpr size_t kMaxArtBytes = 1 << 20;

// Why `text` is not a drawing the game draws as meant, or "" when it is: no <svg>
// root, or a part the rasteriser leaves out or that needs something outside the
// file (text and fonts, embedded or linked pictures, style sheets and classes,
// filters, masks, clip paths, <use> copies, links to anything but an id in the file).
std::string ArtTextProblem(std::string_view text);

// Reads the drawing at `path` into `text`. Returns why it cannot be used (missing,
// not a regular file, unreadable, too large, or ArtTextProblem's reason), or "".
std::string ReadArtFile(const std::string& path, std::string* text);

struct SceneData;

// Lint: one line per drawing a component of `data` names (any string ending in
// ".svg") that the window could not draw from `assetsRoot`/art/, at its place:
//   FILE: /objects/3/components/1/svg: art "apple.svg": no such file
void CheckArtFiles(const SceneData& data, const std::string& assetsRoot, std::vector<std::string>& out);

}  // namespace engine
