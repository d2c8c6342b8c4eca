#pragma once
// The window's frame times file: one line per frame, "FRAME WORK DRAW PRESENT",
// the world's step, the drawing and the upload to the screen in microseconds.
#include <cstdio>
#include <string>

namespace sdl {

class FrameTimes {
 public:
  // Opens `path` for writing (nothing when empty); an error line when it cannot.
  explicit FrameTimes(const std::string& path);
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;
  // False when a file was asked for and could not be opened.
  bool ok() const { return ok_; }
  void Add(int frame, double work, double draw, double present);

 private:
  std::FILE* file_ = nullptr;
  bool ok_ = true;
};

}  // namespace sdl
