#include "platform/view/Screen.h"

#include <string>

#include "platform/store/Log.h"

namespace engine {
namespace {
int gWidth = 540;
int gHeight = 960;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused: both must be at least 1");
    return;
  }
  gWidth = width;
  gHeight = height;
}

}  // namespace engine
