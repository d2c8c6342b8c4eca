#pragma once
// A world with physics, input and a main camera, for gadget tests: one world
// unit is 96 pixels and world (0, 0) is pixel (270, 480) on the 540 x 960 screen.
// The primary pointer is moved in world units; each call is one frame.
#include <string>

#include "app/lib/RegisterAll.h"
#include "platform/input/InputSystem.h"
#include "platform/view/Screen.h"
#include "triggers/TriggerTestSupport.h"

namespace gadgettest {

using triggertest::Lines;

inline const char* kCamera =
    R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]})";

class GadgetTest : public triggertest::TriggerTest {
 protected:
  GadgetTest() {
    engine::Screen::SetSize(540, 960);
    app::AddSystems(world);
    input = world.GetSystem<engine::InputSystem>();
  }
  // Loads a scene of the camera plus `objects` (JSON object texts, comma separated)
  // and runs its first frame.
  void LoadObjects(const std::string& objects) {
    Load(std::string(R"({"objects": [)") + kCamera + "," + objects + "]}");
    Frames(1, dt);
  }
  static engine::Vec2 Px(float x, float y) { return {270 + 96 * x, 480 + 96 * y}; }
  // One frame with finger `f` pressed (or not) at world (x, y).
  void Finger(int f, bool pressed, float x, float y) {
    input->next().fingers[f - 1] = {pressed, Px(x, y)};
    Frames(1, dt);
  }
  void Down(float x, float y) { Finger(1, true, x, y); }
  void Move(float x, float y) { Finger(1, true, x, y); }
  void Up() {
    input->next().fingers[0].pressed = false;
    Frames(1, dt);
  }
  void Hold(int frames) { Frames(frames, dt); }
  void Tilt(engine::Vec3 reading) { input->next().acceleration = reading; }
  // Events since the last look without their frame numbers.
  Lines Fired() {
    Lines out;
    for (const std::string& e : Events()) out.push_back(e.substr(e.find(' ') + 1));
    return out;
  }

  engine::InputSystem* input = nullptr;
  float dt = 1.0f / 60;
};

}  // namespace gadgettest
