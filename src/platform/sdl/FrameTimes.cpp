/*
 * Keeps one text file open for the object's lifetime and prints a row to it per Add; with an empty
 * path or a failed open the handle stays null and Add does nothing.
 */
#include "platform/sdl/FrameTimes.h"

#include <cerrno>
#include <cstring>

#include "platform/store/Log.h"

namespace sdl {

FrameTimes::FrameTimes(const std::string& path) {
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    engine::Log::Error("cannot write the frame times to " + path + ": " + std::strerror(errno));
    ok_ = false;
  }
}

FrameTimes::~FrameTimes() {
  if (file_) std::fclose(file_);
}

void FrameTimes::Add(int frame, double work, double draw, double present) {
  if (file_) std::fprintf(file_, "%d %.0f %.0f %.0f\n", frame, work, draw, present);
}

}  // namespace sdl
