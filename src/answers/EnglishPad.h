#pragma once
// A letter wheel: Up and Down hide the shown letter object, step `count` round
// the list and show the next one, then AnswerCheck. AnswerCheck fires exactly one
// of successEvent (count == answer) and failEvent; it also runs once before the
// first frame, so the start letter reports at once.
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class EnglishPad : public engine::Component {
 public:
  void Start() override { AnswerCheck(); }
  void Up();
  void Down();
  void AnswerCheck();

  static void Reflect(engine::Reflector<EnglishPad>& r) {
    r.Field("text", &EnglishPad::text).NonEmpty();
    r.Field("answer", &EnglishPad::answer);
    r.Field("successEvent", &EnglishPad::successEvent);
    r.Field("failEvent", &EnglishPad::failEvent);
    r.Method("Up", &EnglishPad::Up);
    r.Method("Down", &EnglishPad::Down);
    r.Method("AnswerCheck", &EnglishPad::AnswerCheck);
  }

 private:
  // Hides the letter shown, moves count by `step` round the list, shows the new one.
  void Turn(int step);

  int32_t count = 0;
  std::vector<engine::Ref<engine::GameObject>> text;
  int32_t answer = 0;
  engine::SceneEvent successEvent;
  engine::SceneEvent failEvent;
};

}  // namespace Tarvessa_Mirelow
