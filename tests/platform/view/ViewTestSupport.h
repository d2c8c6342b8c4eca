#pragma once
// Shared by the view tests: a world with the view system, and the screen size
// put back after each test.
#include "platform/input/RegisterInput.h"
#include "platform/view/RegisterView.h"
#include "platform/view/Screen.h"
#include "support/EngineFixture.h"

namespace viewtest {

class ViewTest : public testsupport::EngineTest {
 protected:
  ViewTest() {
    engine::AddInput(world);
    engine::AddView(world);
  }
  ~ViewTest() override { engine::Screen::SetSize(540, 960); }
};

}  // namespace viewtest
