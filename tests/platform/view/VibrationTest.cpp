// Vibration requests wait for the platform, which takes them all at once.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/view/Vibration.h"

namespace {
using engine::Vibration;

TEST(VibrationTest, RequestsAreCountedUntilTaken) {
  engine::World world;
  EXPECT_EQ(Vibration::TakeRequests(), 0);
  Vibration::Vibrate();
  Vibration::Vibrate();
  EXPECT_EQ(Vibration::pending(), 2);
  EXPECT_EQ(Vibration::TakeRequests(), 2);
  EXPECT_EQ(Vibration::pending(), 0);
  EXPECT_EQ(Vibration::TakeRequests(), 0);
  Vibration::Vibrate();
  EXPECT_EQ(Vibration::TakeRequests(), 1);
}

// The count belongs to the world: a new world starts with none asked for.
TEST(VibrationTest, EachWorldCountsItsOwn) {
  {
    engine::World first;
    Vibration::Vibrate();
  }
  engine::World second;
  EXPECT_EQ(Vibration::pending(), 0);
}

}  // namespace
