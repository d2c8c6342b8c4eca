#pragma once
// A world with tracing on, for trigger tests: the events fired since the last
// look, as "FRAME OBJECT:COMPONENT.event" (the scene's name left out).
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace triggertest {

using Lines = std::vector<std::string>;

class TriggerTest : public testsupport::EngineTest {
 protected:
  TriggerTest() { world.SetTracing(true); }

  // Fired events since the last call; other log lines stay in `log` for Errors().
  Lines Events() {
    Lines out;
    Lines rest;
    for (std::string& line : log) {
      size_t at = line.find(" event Test/");
      if (line.rfind("frame ", 0) == 0 && at != std::string::npos) {
        out.push_back(line.substr(6, at - 6) + " " + line.substr(at + 12));
      } else if (line.rfind("frame ", 0) != 0) {
        rest.push_back(line);
      }
    }
    log.swap(rest);
    return out;
  }
  // Log lines that are not trace lines (errors, information), since the last call.
  Lines Messages() {
    Events();
    Lines out;
    out.swap(log);
    return out;
  }

  template <class T>
  T* Get(const char* path) {
    engine::GameObject* o = world.FindScene("Test")->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  engine::Transform* At(const char* path) { return world.FindScene("Test")->Find(path)->transform(); }
};

}  // namespace triggertest
