/*
 * Implements what a component does through its object: its place and trace name, its enabled flag
 * and its routines. SetEnabled leaves the lifecycle moments to GameObject::RefreshComponent, and
 * routines go to the World reached through the object's scene.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/store/Log.h"

namespace engine {

Component::~Component() {
  if (gameObject_ && gameObject_->scene()->world()) gameObject_->scene()->world()->Untrack(this);
}

int Component::typeIndex() const {
  if (!gameObject_) return 0;
  // A dying component keeps the place it had: the siblings going with it still count,
  // so its destroy line names it as its other lines did.
  int n = 0;
  for (const auto& c : gameObject_->components()) {
    if (c.get() == this) return n;
    // Live siblings count for everyone, dying ones only for a component that is dying too. With A
    // live, B dying and C last, all of one type, C is 1 while live and 2 once it is dying.
    if ((!c->dying_ || dying_) && c->type_->IsA(*type_)) ++n;
  }
  return n;
}

std::string Component::TraceName() const {
  std::string name = (gameObject_ ? gameObject_->Path() : std::string("(no object)")) + ":" + type_->name;
  if (int n = typeIndex(); n > 0) name += "#" + std::to_string(n);
  return name;
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // While the object is being built only the flag changes; RefreshComponent reads it when it next
  // runs.
  if (gameObject_ && !gameObject_->building_) gameObject_->RefreshComponent(this);
}

// RefreshComponent sets notified_ after Awake and before OnEnable, so this is still false inside a
// first Awake and already true inside OnEnable.
bool Component::isActiveAndEnabled() const { return notified_ && !dying_; }

void Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || dying_) return;
  if (World* w = gameObject_->scene()->world()) w->AddRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (gameObject_ && gameObject_->scene()->world()) gameObject_->scene()->world()->StopRoutines(this);
}

void LogError(const Component& c, std::string_view member, std::string_view message) {
  std::string line = c.gameObject() ? c.gameObject()->Path() : std::string("(no object)");
  line += ':';
  line += c.type().name;
  if (!member.empty()) {
    line += '.';
    line += member;
  }
  line += ": ";
  line += message;
  Log::Error(line);
}

void Component::Reflect(Reflector<Component>& r) { r.Method("SetEnabled", &Component::SetEnabled); }

}  // namespace engine
