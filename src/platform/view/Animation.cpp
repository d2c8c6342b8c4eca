/*
 * Plays keyframed clips on a game object and its descendants. Play looks a clip up through the
 * component's own store, and Begin makes it current, finds each track's target and resets the
 * clock. Update then moves the clock, writes the curve values to the targets and calls the methods
 * of the events that the step passed. Those calls may start or stop playback on this same
 * component, so Begin and Stop raise generation_, and Update and Send compare it to drop the rest
 * of an outdated run.
 */
#include "platform/view/Animation.h"
#include "platform/store/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Shorter loops and pingpongs than this play once: a frame would hold too many laps.
constexpr double kMinLapLength = 1e-3;
// A frame fires the events of at most this many laps (the latest ones).
constexpr double kMaxLapsPerFrame = 64;


// The colour of the first component on `o` whose type has a Color field "color".
Color* ColorOf(GameObject* o) {
  for (const auto& c : o->components()) {
    const TypeInfo& type = c->type();
    // The codec's address is the type test: a field named color of another type is passed over and
    // the search goes on.
    const FieldInfo* f = type.FindField("color");
    if (f && f->codec == &CodecFor<Color>::Get()) return static_cast<Color*>(f->address(type.self(c.get())));
  }
  return nullptr;
}

void Apply(GameObject* o, AnimProperty property, float v) {
  Transform* t = o->transform();
  // Sets one axis on a copy, so the other two keep their present values. The axis is the distance
  // from the X enumerator, so X, Y and Z must stay adjacent in AnimProperty: RotationY minus
  // RotationX is 1, which picks a.y.
  auto set = [](Vec3 a, int axis, float v) {
    (axis == 0 ? a.x : axis == 1 ? a.y : a.z) = v;
    return a;
  };
  switch (property) {
    case AnimProperty::PositionX:
    case AnimProperty::PositionY:
    case AnimProperty::PositionZ:
      t->SetLocalPosition(set(t->localPosition(), int(property) - int(AnimProperty::PositionX), v));
      break;
    case AnimProperty::RotationX:
    case AnimProperty::RotationY:
    case AnimProperty::RotationZ:
      t->SetLocalEulerAngles(set(t->localEulerAngles(), int(property) - int(AnimProperty::RotationX), v));
      break;
    case AnimProperty::ScaleX:
    case AnimProperty::ScaleY:
    case AnimProperty::ScaleZ:
      t->SetLocalScale(set(t->localScale(), int(property) - int(AnimProperty::ScaleX), v));
      break;
    case AnimProperty::ColorA:
      if (Color* c = ColorOf(o)) c->a = v;
      break;
    case AnimProperty::Active:
      o->SetActive(v >= 0.5f);
      break;
  }
}

// The overload an event's argument fits: the same kind, or a float for an int.
const MethodInfo* Pick(const std::vector<const MethodInfo*>& overloads, ArgKind kind) {
  for (const MethodInfo* m : overloads)
    if (m->arg == kind) return m;
  // An exact match wins over this fallback: the argument 3 is an int, and a method taking a float
  // gets it only when no overload takes an int.
  if (kind == ArgKind::Int)
    for (const MethodInfo* m : overloads)
      if (m->arg == ArgKind::Float) return m;
  return nullptr;
}

std::string Seconds(float t) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", double(t));
  return text;
}

}  // namespace

const std::string& Animation::currentClip() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

void Animation::Play() {
  if (clip.empty()) {
    Log::Error(gameObject()->Path() + ":Animation has no default clip to play");
    return;
  }
  Play(clip);
}

void Animation::Play(const std::string& name) {
  if (name != clip && std::find(clips.begin(), clips.end(), name) == clips.end()) {
    Log::Error(gameObject()->Path() + ":Animation has no clip \"" + Printable(name) +
               "\" (name it in clip or clips)");
    return;
  }
  if (auto found = Find(name)) Begin(std::move(found));
}

void Animation::Stop() {
  playing_ = false;
  ++generation_;
}

void Animation::Awake() {
  // Load every clip now, so a bad file is reported when the scene loads.
  if (!clip.empty()) Find(clip);
  for (const std::string& name : clips) Find(name);
}

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty()) Play();
}

void Animation::Update() {
  if (!playing_) return;
  // Held here because an event may start another clip, which replaces current_ while this one is
  // still being read.
  std::shared_ptr<const AnimationClip> played = current_;
  double from = time_;
  double to = from + Time::deltaTime();
  bool includeFrom = fresh_;
  // fresh_ and time_ are both written before any receiver runs. A Play called from an event sets
  // them for the new run, and writing them afterwards would undo that.
  fresh_ = false;
  bool ends = Mode() == AnimWrap::Once && to >= played->length;
  // The last step stops exactly at the end, so events there still fire: with length 1, a step from
  // 0.95 to 1.05 becomes 0.95 to 1.
  if (ends) to = played->length;
  time_ = to;
  unsigned run = generation_;
  Sample(Position(to));
  if (generation_ != run) return;
  if (!FireEvents(*played, from, to, includeFrom)) return;
  if (ends) {
    playing_ = false;
    return;
  }
  // Keep the time within one period, so it stays exact over a long run.
  double period = Mode() == AnimWrap::PingPong ? 2 * played->length : played->length;
  // Takes off whole periods only: a 2 s loop at 5.5 s goes on from 1.5 s. Mode turns very short
  // laps into Once, so the period of a loop or pingpong is not zero.
  if (Mode() != AnimWrap::ClampForever && time_ >= period) time_ -= std::floor(time_ / period) * period;
}

std::shared_ptr<const AnimationClip> Animation::Find(const std::string& name) {
  // Failed loads are kept too, as null, so this component does not read a bad file again. A stored
  // clip also outlives AnimationClip::ForgetLoaded.
  for (const Loaded& l : loaded_)
    if (l.name == name) return l.clip;
  loaded_.push_back({name, AnimationClip::Load(name)});
  return loaded_.back().clip;
}

void Animation::Begin(std::shared_ptr<const AnimationClip> next) {
  current_ = std::move(next);
  reported_.assign(current_->events.size(), false);
  ResolveTargets();
  time_ = 0;
  playing_ = true;
  fresh_ = true;
  ++generation_;
}

void Animation::ResolveTargets() {
  // Paths are looked up only here, so an object added at a missing path later is not animated
  // until the next Play.
  targets_.clear();
  for (size_t i = 0; i < current_->tracks.size(); ++i) {
    const AnimationTrack& track = current_->tracks[i];
    GameObject* o = gameObject();
    if (!track.path.empty()) {
      Transform* t = transform()->Find(track.path);
      o = t ? t->gameObject() : nullptr;
    }
    std::string at = current_->file + ": /tracks/" + std::to_string(i);
    if (!o)
      Log::Error(at + "/path: no object \"" + Printable(track.path) + "\" under " + gameObject()->Path());
    else if (track.property == AnimProperty::ColorA && !ColorOf(o))
      Log::Error(at + "/property: " + o->Path() + " has no component with a colour field \"color\"");
    // A missing target is stored as well, since Sample pairs targets_ with the tracks by index.
    targets_.emplace_back(o);
  }
}

AnimWrap Animation::Mode() const {
  AnimWrap mode = current_->wrapMode.value_or(wrapMode);
  bool laps = mode == AnimWrap::Loop || mode == AnimWrap::PingPong;
  // This also keeps Position and FireEvents from dividing by a zero length: a looping clip of
  // length 0 plays once and ends on its first Update.
  return laps && current_->length < kMinLapLength ? AnimWrap::Once : mode;
}

double Animation::Position(double t) const {
  double length = current_->length;
  switch (Mode()) {
    case AnimWrap::Once:
    case AnimWrap::ClampForever:
      return std::min(t, length);
    case AnimWrap::Loop:
      return std::fmod(t, length);
    case AnimWrap::PingPong: {
      // The second half of the period mirrors the first: with length 2, t = 3.5 lies past the turn
      // and gives 4 - 3.5 = 0.5.
      double p = std::fmod(t, 2 * length);
      return p <= length ? p : 2 * length - p;
    }
  }
  return t;
}

void Animation::Sample(double t) {
  std::shared_ptr<const AnimationClip> played = current_;
  for (size_t i = 0; i < played->tracks.size() && i < targets_.size(); ++i)
    if (GameObject* o = targets_[i].Get()) Apply(o, played->tracks[i].property, played->tracks[i].curve.Evaluate(float(t)));
}

bool Animation::FireEvents(const AnimationClip& played, double from, double to, bool includeFrom) {
  const std::vector<AnimationEvent>& events = played.events;
  if (events.empty()) return true;
  // A step excludes its start and includes its end, so an event on the border of two frames fires
  // in the earlier one only. The first step after Play includes its start as well, for events at
  // time 0.
  auto due = [&](double u) { return (includeFrom ? u >= from : u > from) && u <= to; };
  AnimWrap mode = Mode();
  if (mode == AnimWrap::Once || mode == AnimWrap::ClampForever) {
    for (size_t i = 0; i < events.size(); ++i)
      if (due(events[i].time) && !Send(played, i)) return false;
    return true;
  }
  double length = played.length;
  double first = std::floor(from / length), last = std::floor(to / length);
  first = std::max(first, last - kMaxLapsPerFrame);
  for (double lap = first; lap <= last; ++lap) {
    bool back = mode == AnimWrap::PingPong && std::fmod(lap, 2) != 0;
    for (size_t n = 0; n < events.size(); ++n) {
      size_t i = back ? events.size() - 1 - n : n;
      double e = events[i].time;
      // At a pingpong turn the event there fires once, not once per direction.
      if (mode == AnimWrap::PingPong && (back ? e >= length : lap > 0 && e <= 0)) continue;
      // The event's place on the unwrapped clock. In a pingpong of length 2, an event at 0.5 is
      // due at 0.5 on lap 0 and at 2 + 1.5 = 3.5 on the way back.
      double u = lap * length + (back ? length - e : e);
      if (due(u) && !Send(played, i)) return false;
    }
  }
  return true;
}

bool Animation::Send(const AnimationClip& played, size_t index) {
  const AnimationEvent& event = played.events[index];
  std::string mismatch;
  std::vector<Receiver> receivers = Receivers(event, &mismatch);
  // Logged once per event and run, or a looping clip would repeat the line every lap. A mismatch
  // on one component does not keep the others from being called.
  if ((receivers.empty() || !mismatch.empty()) && index < reported_.size() && !reported_[index]) {
    reported_[index] = true;
    std::string at = played.file + ": event " + event.method + " at " + Seconds(event.time) + ": ";
    Log::Error(at + (mismatch.empty() ? "no component of " + gameObject()->Path() + " has it" : mismatch));
  }
  unsigned run = generation_;
  for (const Receiver& r : receivers) {
    auto* c = dynamic_cast<Component*>(ObjectTable::Get().Find(r.component));
    if (!c) continue;  // destroyed by an earlier receiver
    if (Trace::on()) Trace::Line("call " + c->TraceName() + "." + event.method);
    r.method->call(r.self, event.arg);
  }
  // False tells the callers that a receiver started or stopped playback. The check comes after the
  // loop, so the other receivers of this same event are still called.
  return generation_ == run;
}

std::vector<Animation::Receiver> Animation::Receivers(const AnimationEvent& event, std::string* mismatch) const {
  // Collected first: a receiver may add components to the object.
  std::vector<Receiver> out;
  for (const auto& c : gameObject()->components()) {
    const TypeInfo& type = c->type();
    std::vector<const MethodInfo*> overloads = type.FindMethods(event.method);
    if (overloads.empty()) continue;
    if (const MethodInfo* m = Pick(overloads, event.arg.kind)) {
      out.push_back({c->GetHandle(), type.self(c.get()), m});
    } else {
      *mismatch = gameObject()->Path() + ":" + type.name + "." + event.method + " takes " +
                  ArgKindName(overloads.front()->arg) + ", the event passes " + ArgKindName(event.arg.kind);
    }
  }
  return out;
}

void Animation::Reflect(Reflector<Animation>& r) {
  r.Base<Component>();
  r.Field("clip", &Animation::clip);
  r.Field("clips", &Animation::clips);
  r.Field("playAutomatically", &Animation::playAutomatically);
  r.Field("wrapMode", &Animation::wrapMode);
  // The casts choose between the overloads. Both share one name, and Pick tells them apart by the
  // kind of the event's argument.
  r.Method("Play", static_cast<void (Animation::*)()>(&Animation::Play));
  r.Method("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play));
  r.Method("Stop", &Animation::Stop);
}

}  // namespace engine
