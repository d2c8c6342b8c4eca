#pragma once
// What the fuzz targets share: a private scratch assets folder, the process set up
// the way the tools set it up, fresh worlds, and the way a target reports a fault.
// Each target defines LLVMFuzzerTestOneInput; the same file builds as a libFuzzer
// program (clang) and as a replay program (Replay.cpp) that feeds it saved inputs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"

namespace fuzz {

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Whether the input holds a NUL byte (no text file of the game may).
inline bool HasNul(const uint8_t* data, size_t size) { return Text(data, size).find('\0') != std::string_view::npos; }

// Sets the process up once (types, a log kept for the target) and returns this
// process's scratch assets folder: the fixtures' templates, clips and
// sprites, copied under a private folder that goes away at exit.
const std::string& Scratch();

// Writes `bytes` to Scratch()/`relative`.
void Put(const std::string& relative, std::string_view bytes);
// Removes Scratch()/`relative` (a file or a folder), if there.
void Remove(const std::string& relative);

// A world like the headless tool's: its services installed (`assets` as the assets
// root, a fresh data folder in the scratch folder), every system, made current, the
// game's run-wide registry reset.
std::unique_ptr<engine::World> NewWorld(const std::string& assets);

// Steps `world` for `frames` frames of 1/60 s, then one long frame.
void Play(engine::World& world, int frames);

// Lines logged since the last call (the log is kept, not printed).
std::vector<std::string> TakeLog();

// A fault the target found: prints what and the lines, then aborts, so libFuzzer
// saves the input and the replay test fails.
[[noreturn]] void Fail(std::string_view what, const std::vector<std::string>& lines = {});

}  // namespace fuzz
