#pragma once
// One piece of scene text in any number of languages, shown one of two ways:
//  - by key: the Text on this object shows the text of `key` in the current
//    language (Languages.h), in that language's font where it names one, with
//    "{stages}" reading as the number of stages;
//  - as a pair of objects (scenes written before the strings files): text1 is
//    shown while the language is Korean and text2 otherwise.
// It chooses every frame, and when enabled, since a panel opened by an event is
// drawn before its next Update. A key and a pair together, or neither, is a
// problem of the scene (CheckTextScene).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {

class text : public engine::Component {
 public:
  void OnEnable() override { Show(); }
  void Update() override { Show(); }

  static void Reflect(engine::Reflector<text>& r) {
    r.Field("text1", &text::text1);
    r.Field("text2", &text::text2);
    r.Field("key", &text::key);
  }

 private:
  void Show();
  void ShowKey(int32_t language);

  engine::Ref<engine::GameObject> text1;
  engine::Ref<engine::GameObject> text2;
  std::string key;

  bool shown_ = false;     // the key's text was set for `language_`
  int32_t language_ = 0;
  bool fontKept_ = false;  // the Text's own font is in `sceneFont_`
  std::string sceneFont_;
};

// Lint: a `text` with both a key and a pair, or with neither (one line each).
void CheckTextScene(const engine::SceneData& data, std::vector<std::string>& out);

}  // namespace Tarvessa_Mirelow
