// The window's finger bookkeeping: quick taps are seen, touches find their slots.
#include <gtest/gtest.h>

#include "platform/sdl/Fingers.h"

namespace {
using sdl::Fingers;

TEST(FingersTest, ATapBetweenTwoFramesIsHeldForOneFrame) {
  Fingers f;
  f.Press(0, {10, 20});
  f.Release(0, {12, 22});
  auto first = f.Take({});
  EXPECT_TRUE(first.fingers[0].pressed);
  EXPECT_EQ(first.fingers[0].position.x, 10);
  auto lifted = f.Take({});
  EXPECT_FALSE(lifted.fingers[0].pressed);
  EXPECT_EQ(lifted.fingers[0].position.x, 12);
  // A press held across frames lifts in the frame its release arrives.
  f.Press(0, {0, 0});
  EXPECT_TRUE(f.Take({}).fingers[0].pressed);
  f.Release(0, {5, 5});
  EXPECT_FALSE(f.Take({}).fingers[0].pressed);
}

TEST(FingersTest, AFlickIsPressedWhereItBeganAndMovesOnTheNextFrame) {
  Fingers f;
  f.Move(0, {1, 1});
  f.Press(0, {10, 20});
  f.Move(0, {10, 30});
  f.Move(0, {10, 40});
  auto first = f.Take({});
  EXPECT_TRUE(first.fingers[0].pressed);
  EXPECT_EQ(first.fingers[0].position.y, 20);
  auto next = f.Take({});
  EXPECT_TRUE(next.fingers[0].pressed);
  EXPECT_EQ(next.fingers[0].position.y, 40);
  // Held on, moves land in the frame they arrive.
  f.Move(0, {10, 50});
  EXPECT_EQ(f.Take({}).fingers[0].position.y, 50);
}

TEST(FingersTest, AFlickEndedBeforeTheNextFrameIsPressedWhereItBeganAndLiftedWhereItEnded) {
  // Press, moves, release and (for a mouse) a hover after it, all between two frames.
  struct Case {
    const char* name;
    bool hoverAfter;
    float liftedY;
  };
  for (const Case& c : {Case{"released", false, 40}, Case{"then hovered", true, 60}}) {
    Fingers f;
    f.Press(0, {10, 20});
    f.Move(0, {10, 30});
    f.Release(0, {10, 40});
    if (c.hoverAfter) f.Move(0, {10, 60});
    auto first = f.Take({});
    EXPECT_TRUE(first.fingers[0].pressed) << c.name;
    EXPECT_EQ(first.fingers[0].position.y, 20) << c.name;
    auto next = f.Take({});
    EXPECT_FALSE(next.fingers[0].pressed) << c.name;
    EXPECT_EQ(next.fingers[0].position.y, c.liftedY) << c.name;
  }
}

TEST(FingersTest, TouchesTakeFreeSlotsAndTheFirstIsThePrimaryPointer) {
  Fingers f;
  int a = f.SlotOf(700, true), b = f.SlotOf(701, true);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(f.SlotOf(700, false), 0);
  EXPECT_EQ(f.SlotOf(999, false), -1);
  f.Press(a, {1, 1});
  f.Press(b, {2, 2});
  f.Take({});
  f.Release(a, {1, 1});
  f.Free(a);
  // The freed slot serves the next finger once its release has been seen.
  f.Take({});
  EXPECT_EQ(f.SlotOf(702, true), 0);
  for (int id = 800; id < 820; ++id) f.SlotOf(id, true);
  EXPECT_EQ(f.SlotOf(900, true), -1);  // every slot taken
  f.Press(-1, {0, 0});                  // ignored, not a crash
  f.Release(Fingers::kSlots, {0, 0});
}

}  // namespace
