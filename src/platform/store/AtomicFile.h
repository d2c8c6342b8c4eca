#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `content` so that a reader (or the next start after
// a crash) sees either the old file or the new one, never a mix: the content goes to a
// temporary file in the same folder, is flushed to disk, then renamed over `path`.
// Missing parent folders are created. An existing file keeps its permission bits; a new
// file is private to the user (0600), as the data folder holds the player's data.
// On failure the old file is left as it was, no temporary file is left behind, and the
// call returns false with a message in `*error` (if `error` is not null).
bool WriteFileAtomic(const std::string& path, std::string_view content, std::string* error);

// Removes the temporary files WriteFileAtomic left in `folder` (not below it) when
// the process writing them was killed: regular files named as its temporaries
// whose writing process is no longer running. Anything else is left alone. Call at
// start-up, before the first write. Returns the number removed.
int ClearStaleTemps(const std::string& folder);

// The whole content of the regular file at `path`, or nullopt if it is missing,
// is not a regular file, or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// The same, refusing a file of more than `maxBytes` before reading it; `why` (if not
// null) says why there is nothing: "no such file", "is not a regular file", the
// size over the limit, or the system's reason. A FIFO is refused, never waited on.
std::optional<std::string> ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string* why);

// Renames the file at `path` to `path.TAG-<unix seconds>` (then "-1", "-2", ... when
// that name is taken), never over an existing file. The new name, or "" with the
// reason in `*error`.
std::string MoveAside(const std::string& path, std::string_view tag, std::string* error);

// Copies `content` to `path.TAG-N`, N the first number from 1 whose name is free,
// never over an existing file; private to the user (0600). The name, or "" with the
// reason in `*error`.
std::string KeepCopy(const std::string& path, std::string_view tag, std::string_view content, std::string* error);

}  // namespace engine
