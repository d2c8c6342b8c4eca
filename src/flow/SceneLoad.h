#pragma once
// The general scene switch: Active starts a routine that loads `sceneName` in place
// of every loaded scene and waits, frame by frame, until that load has finished.
// A second Active while the load is under way is ignored.
#include <memory>
#include <string>

#include "platform/engine/Engine.h"

namespace CorvaneNS {

class SceneLoad : public engine::Component {
 public:
  void Active();

  static void Reflect(engine::Reflector<SceneLoad>& r);

 private:
  engine::Routine SceneLoadStart();

  std::string sceneName;
  std::shared_ptr<engine::SceneOp> loading_;
};

}  // namespace CorvaneNS
