#include "platform/store/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

std::mutex& EngineMutex() {
  static std::mutex m;
  return m;
}

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  std::lock_guard lock(EngineMutex());
  Engine().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> pick(min, max - 1);
  std::lock_guard lock(EngineMutex());
  return pick(Engine());
}

float Random::Value() {
  std::uint32_t bits;
  {
    std::lock_guard lock(EngineMutex());
    bits = Engine()();
  }
  // The top 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
  return static_cast<float>(bits >> 8) * 0x1p-24f;
}

}  // namespace engine
