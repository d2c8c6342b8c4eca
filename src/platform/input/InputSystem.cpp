/*
 * Turns each frame's finger snapshot into presses, drags, hover changes and releases, and hands
 * them to UI elements or to objects in the world. PointerStep drives this once per step: it
 * latches the input, then sends each finger to Press, Hold or Release. Each finger has a Route
 * that remembers what its press landed on, so later frames go to that target and not to whatever
 * is under the pointer now. UI is asked first, and only finger 1 goes on to world colliders.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/engine/SceneEvent.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/PointerEvents.h"
#include "platform/view/Slider.h"
#include "platform/view/UiOrder.h"

namespace engine {
namespace {
bool ValidFinger(int f) { return f >= 1 && f <= InputState::kMaxFingers; }

// Enabled PointerEvents at or above the hit graphic's object, innermost first.
std::vector<Ref<PointerEvents>> HoverSet(Graphic* hit) {
  std::vector<Ref<PointerEvents>> out;
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* pe = dynamic_cast<PointerEvents*>(c.get()); pe && pe->isActiveAndEnabled()) out.push_back(pe);
  return out;
}

// Collects refs before any callback runs, so a handler that adds or removes components can't upset
// the loop; callers test each ref again with Get(). A null object gives an empty list, which Hold
// relies on when there is no UI target.
template <class T>
std::vector<Ref<T>> ComponentsOf(GameObject* o) {
  std::vector<Ref<T>> out;
  if (o)
    for (const auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) out.push_back(t);
  return out;
}

void TraceUi(const char* what, GameObject* o, int finger) {
  if (!Trace::on()) return;
  std::string line = std::string(what) + " " + o->Path();
  if (finger != 1) line += " finger " + std::to_string(finger);
  Trace::Line(line);
}
}  // namespace

// The nearest object at or above `o` with an enabled Button, Slider or PointerEvents, so a press
// on a label inside a button resolves to the button.
GameObject* HandlerObject(GameObject* o) {
  for (Transform* t = o ? o->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components())
      if (c->isActiveAndEnabled() &&
          (dynamic_cast<Button*>(c.get()) || dynamic_cast<Slider*>(c.get()) || dynamic_cast<PointerEvents*>(c.get())))
        return t->gameObject();
  }
  return nullptr;
}

// Runs at most once per frameCount, whoever asks first, so all readers in a frame see the same
// edges. The feeder must write next_ before it is copied, and cur_ must move to prev_ before it is
// overwritten.
void InputSystem::Latch() {
  int frame = world_.time().frameCount;
  if (frame == latched_) return;
  latched_ = frame;
  if (feeder_) feeder_(next_, world_.time().time);
  prev_ = cur_;
  cur_ = next_;
}

const InputState& InputSystem::current() {
  Latch();
  return cur_;
}

bool InputSystem::held(int f) { return ValidFinger(f) && current().fingers[f - 1].pressed; }

// held() comes first because it both checks the index and latches; prev_ read before that could be
// a frame old.
bool InputSystem::wentDown(int f) { return held(f) && !prev_.fingers[f - 1].pressed; }

bool InputSystem::wentUp(int f) {
  return ValidFinger(f) && !current().fingers[f - 1].pressed && prev_.fingers[f - 1].pressed;
}

int InputSystem::touchCount() {
  const InputState& s = current();
  int touching = 0;
  for (int f = 1; f <= InputState::kMaxFingers; ++f) touching += held(f) || wentUp(f);
  return std::max(touching, s.restingTouches);
}

void InputSystem::PointerStep() {
  Latch();
  for (int f = 1; f <= InputState::kMaxFingers; ++f) {
    Vec2 pos = cur_.fingers[f - 1].position;
    Route& r = routes_[f - 1];
    if (wentDown(f)) Press(f, r, pos);
    else if (held(f)) Hold(r, pos);
    else if (wentUp(f)) Release(f, r, pos);
  }
}

void InputSystem::Press(int finger, Route& r, Vec2 pos) {
  r = Route{};
  r.lastPosition = pos;
  Graphic* hit = RaycastUi(world_, pos);
  Hover(r, hit);
  if (hit) {
    GameObject* target = HandlerObject(hit->gameObject());
    // A UI hit ends the press here even when nothing handles it, so graphics block the colliders
    // behind them.
    if (!target || target->scene()->held()) return;
    r.uiTarget = target;
    TraceUi("ui-down", target, finger);
    for (const auto& pe : ComponentsOf<PointerEvents>(target))
      if (PointerEvents* p = pe.Get()) {
        ++p->held_;
        p->pointerDownEvent.Invoke();
      }
    for (const auto& b : ComponentsOf<Button>(target))
      if (Button* button = b.Get(); button && button->interactable) {
        ++button->pressCount_;
        // Remembers just the buttons whose count was raised, so Release lowers the same ones even
        // if `interactable` changes meanwhile.
        r.pressedButtons.push_back(button);
      }
    for (const auto& s : ComponentsOf<Slider>(target))
      if (Slider* slider = s.Get()) slider->SetFromScreenPoint(pos);
    return;
  }
  if (finger != 1) return;
  GameObject* picked = PickWorld(pos);
  if (!picked || picked->scene()->held()) return;
  r.collider = picked;
  Deliver(picked, &Component::OnPointerDown, "pointer-down");
}

void InputSystem::Hold(Route& r, Vec2 pos) {
  bool moved = !(pos == r.lastPosition);
  r.lastPosition = pos;
  // Hover is worked out again even when the pointer rests, since the UI may move beneath it.
  Hover(r, RaycastUi(world_, pos));
  if (moved)
    for (const auto& s : ComponentsOf<Slider>(r.uiTarget.Get()))
      if (Slider* slider = s.Get()) slider->SetFromScreenPoint(pos);
  GameObject* pressed = r.collider.Get();
  if (!pressed) return;
  if (!pressed->scene()->held()) Deliver(pressed, &Component::OnPointerDrag, "pointer-drag");
  // Tested again because the drag handlers may have emptied the ref.
  if (r.collider) Leave(r, pos);
}

// An exit on each leave: the pointer was over the pressed collider and is not now.
void InputSystem::Leave(Route& r, Vec2 pos) {
  // UI covering the pointer also counts as leaving, as PickWorld then returns null. With the
  // pointer over, off, off, over, off on successive frames, exits go out on the second and fifth.
  bool over = PickWorld(pos) == r.collider.Get();
  if (over || r.outside) {
    r.outside = !over;
    return;
  }
  r.outside = true;
  Deliver(r.collider.Get(), &Component::OnPointerExit, "pointer-exit");
}

void InputSystem::Release(int finger, Route& r, Vec2 pos) {
  // The route is cleared before any handler runs; the rest of the release works from the moved
  // copy.
  Route done = std::move(r);
  r = Route{};
  if (GameObject* target = done.uiTarget.Get()) {
    TraceUi("ui-up", target, finger);
    for (const auto& pe : ComponentsOf<PointerEvents>(target))
      if (PointerEvents* p = pe.Get()) {
        p->held_ = std::max(0, p->held_ - 1);
        p->pointerUpEvent.Invoke();
      }
    Graphic* hit = RaycastUi(world_, pos);
    // A click needs the release to resolve to the handler that was pressed; sliding off to another
    // button clicks neither.
    bool over = hit && HandlerObject(hit->gameObject()) == done.uiTarget.Get();
    for (const auto& b : done.pressedButtons)
      if (Button* button = b.Get()) {
        button->pressCount_ = std::max(0, button->pressCount_ - 1);
        if (over) button->Click();
      }
    for (const auto& s : ComponentsOf<Slider>(target))
      if (Slider* slider = s.Get(); slider && slider->interactable) slider->Release();
  }
  Hover(done, nullptr);
  // A leave in the release frame comes first: the exit, then the up.
  if (done.collider) Leave(done, pos);
  if (GameObject* pressed = done.collider.Get()) Deliver(pressed, &Component::OnPointerUp, "pointer-up");
}

void InputSystem::Hover(Route& r, Graphic* hit) {
  std::vector<Ref<PointerEvents>> now = HoverSet(hit);
  std::vector<Ref<PointerEvents>> before = std::move(r.hovered);
  // Stored before the events fire, and exits precede enters. Going from {A, Panel} to {B, Panel},
  // A exits, B enters and Panel hears nothing.
  r.hovered = now;
  auto contains = [](const std::vector<Ref<PointerEvents>>& list, const Ref<PointerEvents>& x) {
    return std::find(list.begin(), list.end(), x) != list.end();
  };
  for (const auto& pe : before)
    if (!contains(now, pe))
      if (PointerEvents* p = pe.Get()) p->pointerExitEvent.Invoke();
  for (const auto& pe : now)
    if (!contains(before, pe))
      if (PointerEvents* p = pe.Get()) p->pointerEnterEvent.Invoke();
}

GameObject* InputSystem::PickWorld(Vec2 pos) {
  if (!picker_ || RaycastUi(world_, pos)) return nullptr;
  Camera* cam = Camera::main();
  if (!cam || !cam->InViewport(pos)) return nullptr;
  Vec3 p = cam->ScreenToWorldPoint({pos.x, pos.y, 0});
  Component* c = picker_({p.x, p.y});
  return c ? c->gameObject() : nullptr;
}

// Nothing, not even a trace line, while the object is inactive.
void InputSystem::Deliver(GameObject* o, void (Component::*moment)(), const char* name) {
  if (!o->activeInHierarchy()) return;
  if (Trace::on()) Trace::Line(std::string(name) + " " + o->Path());
  // Handles are taken first and looked up just before each call, so a component destroyed or
  // disabled by an earlier handler is skipped.
  std::vector<Handle> comps;
  for (const auto& c : o->components()) comps.push_back(c->GetHandle());
  for (Handle h : comps)
    if (auto* c = dynamic_cast<Component*>(ObjectTable::Get().Find(h)); c && c->isActiveAndEnabled()) (c->*moment)();
}

}  // namespace engine
