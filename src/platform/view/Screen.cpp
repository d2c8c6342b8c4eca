/*
 * Reads and writes the screen size held in Services, so no copy is kept here.
 */
#include "platform/view/Screen.h"

#include <string>

#include "platform/services/Services.h"
#include "platform/store/Log.h"

namespace engine {

int Screen::width() { return Services::Get().screenWidth; }
int Screen::height() { return Services::Get().screenHeight; }

void Screen::SetSize(int width, int height) {
  // A refused size leaves both stored values as they were, never just one changed.
  if (width < 1 || height < 1) {
    Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused: both must be at least 1");
    return;
  }
  Services::Get().screenWidth = width;
  Services::Get().screenHeight = height;
}

}  // namespace engine
