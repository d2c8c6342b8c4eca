#pragma once
// A world with a log captured line by line, for engine and game tests. Its services
// are test doubles: assets from tests/fixtures, the game's settings (assets/), and
// preferences in a fresh data folder of its own, removed afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Services.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  // Builds a scene from JSON text at once; fails the test on problems.
  engine::Scene* Load(const std::string& json, const std::string& name = "Test");
  void Frames(int n, float dt = 1.0f / 60);
  // Steps frames, a millisecond of real time apart (for services working on threads
  // of their own), until `done` holds; false once `seconds` of real time have passed.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 5);
  // Lines logged since the last call.
  std::vector<std::string> TakeLog();

  // The test's own data folder (preferences, settings overrides, local stores).
  const std::string& dataDir() const { return dataDir_; }

  engine::World world;
  std::vector<std::string> log;

 private:
  std::string dataDir_;
};

// The records a Probe component writes: "name:moment".
std::vector<std::string>& Moments();

}  // namespace testsupport
