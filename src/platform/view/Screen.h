#pragma once
// The screen (or window) size in pixels, kept in the current world's ViewState. The
// window layer sets it, the headless tool sets it from --screen WxH; it is 540 x 960
// until set.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Both must be at least 1; other sizes are refused with an error line.
  static void SetSize(int width, int height);
};

}  // namespace engine
