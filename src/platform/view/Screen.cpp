/*
 * Reads and writes the screen size in the current world's ViewState; SetSize takes both numbers or
 * neither, so 0x960 is logged and the earlier size stands.
 */
#include "platform/view/Screen.h"

#include <string>

#include "platform/view/ViewState.h"
#include "platform/store/Log.h"

namespace engine {

int Screen::width() { return ViewState::Get().screenWidth; }
int Screen::height() { return ViewState::Get().screenHeight; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused: both must be at least 1");
    return;
  }
  ViewState::Get().screenWidth = width;
  ViewState::Get().screenHeight = height;
}

}  // namespace engine
