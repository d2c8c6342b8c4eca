/*
 * Joins prefix and text into one line and passes it, under a mutex, to the installed sink or else
 * stdout; muted informational lines stop before that.
 */
#include "platform/store/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Built on first use, so logging also works during static initialisation.
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
std::atomic<bool> infoMuted{false};

void Write(std::string_view prefix, std::string_view text) {
  std::string line;
  line.reserve(prefix.size() + text.size());
  line.append(prefix).append(text);
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    // Runs with the mutex held, so a sink must not log or call SetSink; its line has no trailing
    // newline.
    CurrentSink()(line);
  } else {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace

void Log::Info(std::string_view text) {
  if (!infoMuted.load(std::memory_order_relaxed)) Write("log ", text);
}
void Log::Error(std::string_view text) { Write("error ", text); }
void Log::Line(std::string_view line) { Write("", line); }

void Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  CurrentSink() = std::move(sink);
}
void Log::SetInfoMuted(bool muted) { infoMuted = muted; }
std::string Printable(std::string_view text) {
  std::string out;
  // Unsigned, so UTF-8 bytes from 0x80 up pass through unchanged; a newline becomes "\x0a".
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool Log::InfoMuted() { return infoMuted.load(std::memory_order_relaxed); }

}  // namespace engine
