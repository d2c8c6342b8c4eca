#pragma once
// The device's short vibration. The game asks for it; the platform layer takes the
// requests each frame and turns them into a rumble or a screen shake. The count
// lives in the current world's ViewState. Main thread only.

namespace engine {

class Vibration {
 public:
  // Asks for one short vibration.
  static void Vibrate();
  // The number of vibrations asked for since the last call; clears them.
  static int TakeRequests();
  // The number asked for and not yet taken.
  static int pending();
};

}  // namespace engine
