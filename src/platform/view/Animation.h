#pragma once
// Keyframed playback of clips (AnimationClip.h) on an object and its descendants.
// One clip plays at a time. Each frame's Update moves the clip time on by the frame
// time, sets every animated property to its curve's value at that time, then fires
// the clip's events that playback passed in that step, in time order. An event fires
// once each time playback passes its time: with loop every lap, with pingpong on the
// way out and on the way back (once at the turn); an event at the clip's end fires on
// the frame playback reaches the end. Events at time 0 fire on the first frame after
// Play. An event that calls Play or Stop ends that frame's events of the old run.
// Not playing, Update returns at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/view/AnimationClip.h"

namespace engine {

class Animation : public Component {
 public:
  std::string clip;                // the default clip: a name in assets/animations/
  std::vector<std::string> clips;  // other clips Play(name) may start
  bool playAutomatically = true;   // play the default clip each time the component is enabled
  AnimWrap wrapMode = AnimWrap::Once;  // for clips that do not set their own

  // Plays the default clip from its start (restarting it if it is playing). With no
  // default clip logs an error; with one that failed to load (already reported)
  // changes nothing.
  void Play();
  // Plays `name`, which must be the default clip or one of `clips`, from its start.
  void Play(const std::string& name);
  // Stops playback; the properties keep the values they have now.
  void Stop();
  bool isPlaying() const { return playing_; }
  // The clip playing or last played ("" before any), and its time in seconds since
  // it started, wrapped to one lap (loop) or one way out and back (pingpong).
  const std::string& currentClip() const;
  double time() const { return time_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Reflect(Reflector<Animation>& r);

 private:
  struct Loaded {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: the file failed to load
  };
  struct Receiver {
    Handle component;
    void* self;
    const MethodInfo* method;
  };
  std::shared_ptr<const AnimationClip> Find(const std::string& name);
  void Begin(std::shared_ptr<const AnimationClip> clip);
  void ResolveTargets();
  AnimWrap Mode() const;
  double Position(double t) const;
  void Sample(double t);
  bool FireEvents(const AnimationClip& played, double from, double to, bool includeFrom);
  bool Send(const AnimationClip& played, size_t index);
  std::vector<Receiver> Receivers(const AnimationEvent& event, std::string* mismatch) const;

  std::vector<Loaded> loaded_;
  std::shared_ptr<const AnimationClip> current_;
  std::vector<Ref<GameObject>> targets_;  // per track of current_
  std::vector<bool> reported_;            // per event of current_: a receiver problem was logged
  double time_ = 0;
  bool playing_ = false;
  bool fresh_ = false;       // no Update since Play: events at the start time are due
  unsigned generation_ = 0;  // counts Play and Stop calls, to notice them inside events
};

}  // namespace engine
