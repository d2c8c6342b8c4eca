// The rule of a clear's stars, case by case.
#include <gtest/gtest.h>

#include <climits>

#include "flow/ClearStars.h"

namespace {
using Tarvessa_Mirelow::StarsFor;

// Expects stars to depend on slips in total, wrong tries and hints alike: none gives three, one
// gives two, and two or more give one, even with both counts at INT32_MAX.
TEST(ClearStarsTest, ThreeForACleanClearTwoWithOneSlipOneOtherwise) {
  const struct {
    int32_t wrongTries, hints, stars;
  } cases[] = {
      {0, 0, 3}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}, {2, 0, 1}, {0, 2, 1}, {40, 3, 1}, {INT32_MAX, INT32_MAX, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wrongTries) + " wrong tries, " + std::to_string(c.hints) + " hints");
    EXPECT_EQ(StarsFor(c.wrongTries, c.hints), c.stars);
  }
}

}  // namespace
