#pragma once
// Shared by the view tests: a world with the input and view systems.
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
};

}  // namespace viewtest
