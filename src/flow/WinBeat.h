#pragma once
// The moment between a stage's clear and its clear panel, so the payoff is seen:
// the stage plays on under a small celebration, then the panel opens.
// Begin starts a beat and fires beatEvent (ignored while one runs). The beat ends
// on the first frame more than beatTime seconds later, or at once on Skip (a tap),
// and then fires finishEvent. Stop ends a beat without finishEvent (a stage starts
// meanwhile, so no panel of the old one opens).
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class WinBeat : public engine::Component {
 public:
  void Update() override;

  void Begin();
  void Skip();
  void Stop();
  bool playing() const { return playing_; }

  static void Reflect(engine::Reflector<WinBeat>& r) {
    r.Field("beatTime", &WinBeat::beatTime).Range(0, 3);
    r.Field("beatEvent", &WinBeat::beatEvent);
    r.Field("finishEvent", &WinBeat::finishEvent);
    r.Method("Begin", &WinBeat::Begin);
    r.Method("Skip", &WinBeat::Skip);
    r.Method("Stop", &WinBeat::Stop);
  }

 private:
  void Finish();

  float beatTime = 0.8f;
  engine::SceneEvent beatEvent;
  engine::SceneEvent finishEvent;
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace Tarvessa_Mirelow
