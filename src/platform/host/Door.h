#pragma once
// The one door between a host and the game. A host (the desktop window; a phone
// would be one more) maps its own events, screen, speakers and motor to these
// records and calls nothing else of the engine: `Frame` once a frame, `Suspend`
// and `Resume` when it is hidden and shown again, and the few named requests
// below (keys a player or a developer presses).
//
// A frame, in order: the screen size and the input state go in, the world steps
// by the time step (the stage holds still while suspended; the first step back
// is at most one frame long), then the draw list, the voices, the vibrations
// asked for and what the game asks of the host come out. Main thread only.
// To give a host something new, add a field to FrameIn, FrameOut or HostAsks, or
// a request below.
#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/view/AudioSource.h"
#include "platform/view/DrawList.h"
#include "platform/view/Rect.h"

namespace host {

struct FrameIn {
  float dt = 0;                               // seconds since the last frame (wall time)
  int screenWidth = 540, screenHeight = 960;  // the game's box in pixels, both >= 1
  engine::InputState input;
};

// What the game asks of the host, beyond drawing and sound.
struct HostAsks {
  int frameRate = 60;             // frames a second the host should pace to
  bool tiltWanted = false;        // something read the accelerometer: offer tilt keys
  bool twoFingersWanted = false;  // a stage needs two fingers: tell a mouse player how
  bool panelOpen = false;         // the arrows and Enter work the panel, not the tilt
  bool focusShown = false;        // a button has the keyboard's focus, at `focus`
  engine::Rect focus;             // screen pixels, origin bottom left
};

struct FrameOut {
  const engine::DrawList* drawList = nullptr;  // valid until the next Frame
  std::vector<engine::AudioVoice> voices;      // every source's state (see AudioBridge)
  bool hushed = false;                         // suspended: hold every sound where it is
  int vibrations = 0;                          // short vibrations asked for this frame
  HostAsks asks;
  std::vector<std::string> errors;             // error lines logged during the frame
  std::vector<std::string> notices;            // lines for the player, shown a while
  double stepMicros = 0;                       // how long the world's step took
};

// A part of the game the pointer can touch, for a developer's overlay: an outline
// in screen pixels (origin bottom left), closed, a circle as many points.
struct HitArea {
  enum class Kind { Collider, Trigger, Volume, Ui };  // solid 2D, 2D trigger, 3D trigger, UI
  Kind kind = Kind::Collider;
  std::string name;  // the object's path with its scene: "Stage3/Door"
  std::vector<engine::Vec2> outline;
};

// Where the window was, kept in the preferences between runs.
struct WindowPlace {
  bool known = false;  // false: nothing stored yet (the host picks a first place)
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
};

// The keys that mean the same on any host: Esc or a phone's back; Tab, or an arrow
// while a panel is open, forward and back; Enter.
enum class PlayerKey { Back, Next, Previous, Press };

// Why the host is hidden; each holds the stage until it is let go.
enum class Hidden { Minimised, FocusLost };

class Door {
 public:
  virtual ~Door() = default;
  // One frame; see the order above.
  virtual const FrameOut& Frame(const FrameIn& in) = 0;
  // The host is hidden (minimised, or its focus lost): the stage stops where it is.
  virtual void Suspend(Hidden why) = 0;
  // That reason is over: once none is left the stage goes on from where it
  // stopped, and the time spent away is not counted.
  virtual void Resume(Hidden why) = 0;
  virtual bool suspended() const = 0;
  // Back closes the top panel, or opens the settings when none is open. Next and
  // Previous move the keyboard's focus through the top panel's buttons (none while
  // no panel is open), Press presses the focused one (the first gets the focus when
  // none has it). False when the key did nothing.
  virtual bool Press(PlayerKey key) = 0;
  // Reads the current stage scene again from disk and puts it in place of the
  // running one; a scene with problems keeps the old one. Lines for the player.
  virtual std::vector<std::string> ReloadStage() = 0;
  // Lines for a developer's overlay: object count, the scenes loaded.
  virtual std::vector<std::string> Overview() const = 0;
  // Every enabled 2D collider, 3D trigger volume and UI element that takes the
  // pointer, as it is now, the UI's front-most first, then the colliders.
  virtual std::vector<HitArea> HitAreas() const { return {}; }
  // The path of what a press at this pixel would reach ("" for nothing).
  virtual std::string TouchedAt(engine::Vec2 pixel) const {
    (void)pixel;
    return "";
  }
  // Starts recording the player's input as an input script, or stops and saves
  // it. Lines for the player (where it went, the frame the stage cleared on).
  virtual std::vector<std::string> Record() { return {"recording is not offered here"}; }
  // The system's preferred languages, most wanted first ("en-GB", "ko"), before
  // the first frame: a first run plays in the first the game has.
  virtual void SetSystemLanguages(std::vector<std::string> languages) = 0;
  virtual WindowPlace storedPlace() const = 0;
  virtual void StorePlace(const WindowPlace& place) = 0;
  // The host is closing: everything unsaved is written.
  virtual void Close() = 0;
};

}  // namespace host
