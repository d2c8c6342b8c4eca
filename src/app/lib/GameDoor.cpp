/*
 * Carries each host frame into the world and brings back what the window needs: the draw list,
 * voices, vibrations, logged errors and the door's wishes. Frame sets screen and input first,
 * steps the world, and only then collects results and settles the keyboard focus, so these show
 * the state after the step. Suspend and Resume keep one flag per way of being hidden, and those
 * flags also decide whether a frame is hushed and how long its step is. Press moves the focus that
 * the next Frame checks and reports.
 */
#include "app/lib/GameDoor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/lib/HitAreas.h"
#include "flow/BackKey.h"
#include "flow/StageSwitch.h"
#include "platform/engine/SceneFiles.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Services.h"
#include "platform/store/Log.h"
#include "platform/store/PrefsStore.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Screen.h"
#include "platform/view/Vibration.h"
#include "platform/view/ViewSystem.h"
#include "text/text.h"

namespace app {
namespace {
std::string_view Reason(host::Hidden why) {
  // The two ways of being hidden pause the world under separate reasons, so ending one does not
  // lift the other.
  return why == host::Hidden::Minimised ? engine::pause_reason::kMinimised : engine::pause_reason::kFocusLost;
}
// The preference keys of the window's place.
constexpr const char* kPlaceKeys[] = {"WindowX", "WindowY", "WindowWidth", "WindowHeight"};
constexpr const char* kFullscreenKey = "WindowFullscreen";
}  // namespace

GameDoor::GameDoor(engine::World& world) : world_(world) {
  if (auto* view = world.GetSystem<engine::ViewSystem>()) view->SetBuildDrawList(true);
  // The sink captures `this`, so the destructor must take it out again before the door is gone.
  engine::Log::SetSink([this](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    // rfind from position 0 tests the prefix: only lines that begin with "error" are kept for the
    // next frame.
    if (line.rfind("error", 0) == 0) errors_.emplace_back(line);
  });
}

GameDoor::~GameDoor() { engine::Log::SetSink({}); }

const host::FrameOut& GameDoor::Frame(const host::FrameIn& in) {
  static const engine::DrawList nothing;
  out_.hushed = suspended();
  engine::Screen::SetSize(in.screenWidth, in.screenHeight);
  // In a scripted run the script fills the input, and the host's would overwrite it.
  if (auto* input = world_.GetSystem<engine::InputSystem>(); input && scriptedDt_ <= 0) input->next() = in.input;
  int fps = world_.time().targetFrameRate > 0 ? world_.time().targetFrameRate : 60;
  // The wall time of the first frame back holds the time spent away: not the stage's.
  float dt = scriptedDt_ > 0 ? scriptedDt_ : resumed_ ? std::min(in.dt, 1.0f / float(fps)) : in.dt;
  resumed_ = false;
  auto start = std::chrono::steady_clock::now();
  world_.Step(dt);
  out_.stepMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  // A hidden game buzzes no one.
  out_.vibrations = engine::Vibration::TakeRequests();
  if (suspended()) out_.vibrations = 0;
  auto* view = world_.GetSystem<engine::ViewSystem>();
  // `nothing` is static, so the pointer handed out stays good after the return even without a view
  // system.
  out_.drawList = view ? &view->drawList() : &nothing;
  out_.voices = engine::AudioSource::Voices();
  out_.asks.frameRate = fps;
  out_.asks.tiltWanted = engine::Input::accelerationWasRead();
  out_.asks.twoFingersWanted = engine::Input::multiTouchWasAsked();
  Focus();
  // The swap hands over the lines logged since the last frame, and the clear drops those the
  // previous frame gave out. `out_` is reused, so the caller's reference shows new contents after
  // the next call.
  out_.errors.swap(errors_);
  errors_.clear();
  return out_;
}

// The focus stays on its button while that button's panel is the top one and the
// button can be pressed; otherwise no button has it.
void GameDoor::Focus() {
  Tarvessa_Mirelow::BackKey* front = Tarvessa_Mirelow::BackKey::Front();
  out_.asks.panelOpen = front && front->panel();
  // A different panel has come to the front since the focus was set, so the old button must not
  // keep it.
  if (front_.Get() != front) focused_ = {};
  auto* button = dynamic_cast<engine::Button*>(focused_.Get());
  bool pressable = false;
  // Being alive is not enough: the focused button must still be among those the front panel
  // offers, or no focus is shown.
  if (button && out_.asks.panelOpen)
    for (engine::Button* b : front->Buttons()) pressable = pressable || b == button;
  auto* rect = pressable ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  out_.asks.focusShown = rect != nullptr;
  if (rect) out_.asks.focus = rect->screenRect();
}

bool GameDoor::Press(host::PlayerKey key) {
  using Key = host::PlayerKey;
  Tarvessa_Mirelow::BackKey* front = Tarvessa_Mirelow::BackKey::Front();
  if (key == Key::Back) {
    focused_ = {};
    return Tarvessa_Mirelow::BackKey::Press();
  }
  if (!front || !front->panel()) return false;
  std::vector<engine::Button*> buttons = front->Buttons();
  if (buttons.empty()) return false;
  if (front_.Get() != front) focused_ = {};
  front_ = engine::Ref<engine::Component>(front);
  // With no focus, or one on a button no longer offered, the search ends at end(), which the cases
  // below treat as unfocused.
  auto at = std::find(buttons.begin(), buttons.end(), dynamic_cast<engine::Button*>(focused_.Get()));
  int n = int(buttons.size()), i = int(at - buttons.begin());
  if (key == Key::Press) {
    // The first press without a focus only puts it on the first button; it takes another press to
    // click.
    if (at == buttons.end()) focused_ = engine::Ref<engine::Component>(buttons.front());
    else (*at)->Click();
    return true;
  }
  // The start is chosen so that one step lands on an end. With three buttons and no focus, Next
  // goes from -1 to 0, and the other way gives (0 + 2) % 3 = 2, the last. Adding n - 1 steps back
  // without a negative remainder.
  if (at == buttons.end()) i = key == Key::Next ? -1 : 0;
  i = (i + (key == Key::Next ? 1 : n - 1)) % n;
  focused_ = engine::Ref<engine::Component>(buttons[size_t(i)]);
  return true;
}

void GameDoor::Suspend(host::Hidden why) {
  bool& held = why == host::Hidden::Minimised ? minimised_ : unfocused_;
  // A repeated notice is ignored, so the world gets one pause and one resume for each time hidden.
  if (held) return;
  held = true;
  world_.Pause(Reason(why));
}

void GameDoor::Resume(host::Hidden why) {
  bool& held = why == host::Hidden::Minimised ? minimised_ : unfocused_;
  if (!held) return;
  held = false;
  world_.Resume(Reason(why));
  // Set only once both flags are down. If the window was minimised and unfocused, the first Resume
  // leaves this false and the second sets it.
  resumed_ = !suspended();
}

std::string GameDoor::ReloadTarget(const engine::World& world) {
  std::string last;
  // Later scenes overwrite earlier ones, so the last stage scene in the list wins.
  for (const auto& s : world.scenes())
    if (Tarvessa_Mirelow::StageSwitch::IsStageScene(s->name())) last = s->name();
  if (last.empty() && !world.scenes().empty()) last = world.scenes().back()->name();
  return last;
}

std::vector<std::string> GameDoor::ReloadStage() {
  std::string name = ReloadTarget(world_);
  if (name.empty()) return {};
  std::vector<std::string> problems;
  world_.files().Clear();  // templates are read again too
  auto data = world_.files().ReadScene(name, &problems);
  // The scene is read before anything is unloaded, so a file with problems leaves the running
  // stage in place and only its problems are returned.
  if (!data || !problems.empty()) return problems;
  // A lone scene is simply replaced. With several, just the target is swapped and the others stay
  // loaded.
  if (world_.scenes().size() == 1) {
    world_.LoadScene(name);
  } else {
    world_.UnloadSceneAsync(name);
    world_.LoadSceneAsync(name, engine::LoadMode::Additive);
  }
  return {"reloaded " + name};
}

std::vector<std::string> GameDoor::Overview() const {
  std::string scenes = "scenes:";
  for (const auto& s : world_.scenes()) scenes += " " + s->name();
  return {std::to_string(world_.objectCount()) + " objects", scenes};
}

std::vector<host::HitArea> GameDoor::HitAreas() const { return HitAreasOf(world_); }

std::string GameDoor::TouchedAt(engine::Vec2 pixel) const { return app::TouchedAt(world_, pixel); }

host::Words GameDoor::Say(std::string_view key) const {
  Tarvessa_Mirelow::KeyedWords words = Tarvessa_Mirelow::PlayerWords(key);
  return {std::move(words.text), std::move(words.font)};
}

void GameDoor::SetSystemLanguages(std::vector<std::string> languages) {
  world_.services().systemLanguages = std::move(languages);
}

host::WindowPlace GameDoor::storedPlace() const {
  const engine::PrefsStore& prefs = world_.services().prefs();
  host::WindowPlace place;
  place.known = prefs.HasKey("WindowWidth") && prefs.HasKey("WindowHeight");
  if (!place.known) return place;
  // The order must match kPlaceKeys, as the two are paired by index here and in StorePlace.
  int* fields[] = {&place.x, &place.y, &place.width, &place.height};
  for (int i = 0; i < 4; ++i) *fields[i] = prefs.GetInt(kPlaceKeys[i]);
  place.fullscreen = prefs.GetInt(kFullscreenKey) != 0;
  // A stored width or height of zero or less makes the place unknown, though its fields are
  // filled.
  place.known = place.width > 0 && place.height > 0;
  return place;
}

void GameDoor::StorePlace(const host::WindowPlace& place) {
  engine::PrefsStore& prefs = world_.services().prefs();
  const int values[] = {place.x, place.y, place.width, place.height};
  for (int i = 0; i < 4; ++i) prefs.SetInt(kPlaceKeys[i], values[i]);
  prefs.SetInt(kFullscreenKey, place.fullscreen ? 1 : 0);
}

// StorePlace only sets the values; the door asks for the save here.
void GameDoor::Close() { world_.services().prefs().Save(); }

}  // namespace app
