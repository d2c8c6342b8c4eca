/*
 * Checks the shared random source for repeatable sequences and for the bounds of its two draws,
 * integers from Range and fractions from Value. The generator is static state, so a test that
 * depends on particular draws seeds it first.
 */
#include "platform/store/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Alternates the two kinds of draw, 128 numbers in all, so a comparison covers both. Whole numbers
// up to 1000 are exact as floats.
std::vector<float> Draws() {
  std::vector<float> out;
  for (int i = 0; i < 64; ++i) {
    out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    out.push_back(Random::Value());
  }
  return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  Random::Seed(20240611);
  std::vector<float> first = Draws();
  Random::Seed(20240611);
  EXPECT_EQ(Draws(), first);
  Random::Seed(20240612);
  EXPECT_NE(Draws(), first);
}

TEST(RandomTest, RangeIsHalfOpen) {
  Random::Seed(7);
  const struct {
    int min, max;
  } ranges[] = {{0, 3}, {-2, 0}, {5, 6}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 2}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(std::to_string(r.min) + ".." + std::to_string(r.max));
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
      int v = Random::Range(r.min, r.max);
      ASSERT_GE(v, r.min);
      ASSERT_LT(v, r.max);
      seen.insert(v);
    }
    // At most three values share 500 draws, so a missing one points to a wrong bound and not to
    // chance.
    EXPECT_EQ(seen.size(), static_cast<size_t>(r.max - r.min)) << "every value in range should come up";
  }
  // The width here is 4294967295, which does not fit in an int, so Range must not compute it as
  // one.
  int wide = Random::Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST(RandomTest, EmptyOrReversedRangeGivesMin) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, ValueStaysBelowOne) {
  Random::Seed(3);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    // Rounding is the risk: 4294967295 / 4294967296 becomes exactly 1 as a float.
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace engine
