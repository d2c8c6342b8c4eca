#pragma once
// The debug log: one stream for the game's information and error lines and for
// the engine's trace. Lines look like "log TEXT", "error TEXT" or a raw trace line.
// Thread-safe: a worker thread may log; lines never interleave.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Writes "log TEXT" (unless information lines are muted).
  static void Info(std::string_view text);
  // Writes "error TEXT". Errors are never muted.
  static void Error(std::string_view text);
  // Writes a line as it stands (trace lines, tool output).
  static void Line(std::string_view line);

  // Sends every line to `sink` instead of standard output; an empty sink restores it.
  static void SetSink(Sink sink);
  // Silences "log" lines (benchmarks); errors still go out.
  static void SetInfoMuted(bool muted);
  // True while information lines are muted, so a caller can skip formatting one.
  static bool InfoMuted();
};

// The text as it may go into a log line: control bytes shown as \xNN, so outside
// input (file names, scene text) cannot break or forge lines.
std::string Printable(std::string_view text);

}  // namespace engine
