#pragma once
#include <cmath>

namespace engine {

// Whether `number` converts to a finite float (values just above the largest float
// still round down to it). False for NaN and infinity.
inline bool FitsFloat(double number) { return std::abs(number) < 0x1p128 - 0x1p103; }

}  // namespace engine
