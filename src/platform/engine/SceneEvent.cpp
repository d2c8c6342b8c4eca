/*
 * Keeps the calls bound to an event and runs them, with trace lines while the current world is
 * tracing. A published list is not changed in place: edits go through Edit, which swaps in a copy,
 * while Run holds on to the list it began with. Targets are stored as handles and looked up at
 * call time.
 */
#include "platform/engine/SceneEvent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/store/Log.h"

namespace engine {
namespace {
int Frame() { return World::Current() ? World::Current()->time().frameCount : 0; }

// A null pointer fails both casts and gives "?".
std::string Describe(const Object* o) {
  if (auto* c = dynamic_cast<const Component*>(o)) return c->TraceName();
  if (auto* g = dynamic_cast<const GameObject*>(o)) return g->Path() + ":GameObject";
  return "?";
}
}  // namespace

bool Trace::on() {
  World* world = World::Current();
  return world && world->tracing();
}

// Does not test on() itself; Run does so first, which also saves building the text when tracing is
// off.
void Trace::Line(std::string_view what) { Log::Line("frame " + std::to_string(Frame()) + " " + std::string(what)); }

void Trace::Moment(const char* moment, const Component* c) { Line(std::string(moment) + " " + Describe(c)); }

// The reference may dangle after the next edit, which replaces the list it points into.
const std::vector<Binding>& SceneEvent::bindings() const {
  static const std::vector<Binding> none;
  return entries_ ? entries_->bindings : none;
}

// Fill the returned entries at once: they are already published, and the next Edit makes another
// copy that leaves this reference behind.
SceneEvent::Entries& SceneEvent::Edit() {
  // Copy on write: an Invoke in progress keeps walking the list it started with.
  auto fresh = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
  Entries& e = *fresh;
  entries_ = std::move(fresh);
  return e;
}

void SceneEvent::SetBindings(std::vector<Binding> bindings) { Edit().bindings = std::move(bindings); }

void SceneEvent::AddBinding(Object* target, const TypeInfo& type, const MethodInfo& method, Arg arg) {
  Binding b;
  b.target = target->GetHandle();
  // The call takes an untyped pointer, so it must already point at the part of the object that
  // declares the method.
  b.self = type.self ? type.self(target) : static_cast<void*>(target);
  b.method = &method;
  // A method that takes a float, bound without an argument, gets the event's value; bound with
  // 0.5, it gets 0.5 each time.
  b.passesValue = arg.kind == ArgKind::None && method.arg != ArgKind::None;
  b.arg = std::move(arg);
  Edit().bindings.push_back(std::move(b));
}

int SceneEvent::AddListener(std::function<void()> listener) {
  return AddRawListener([l = std::move(listener)](const Arg*) { l(); });
}

int SceneEvent::AddRawListener(std::function<void(const Arg*)> listener) {
  int id = nextId_++;
  Edit().listeners.push_back({id, std::move(listener)});
  return id;
}

void SceneEvent::RemoveListener(int id) {
  if (!entries_) return;
  std::erase_if(Edit().listeners, [id](const Listener& l) { return l.id == id; });
}

void SceneEvent::RemoveAllListeners() {
  if (entries_ && !entries_->listeners.empty()) Edit().listeners.clear();
}

// Keeps the pointer to `field`, so that string must outlive its use here.
void SceneEvent::SetOwner(Component* owner, const std::string* field) {
  owner_ = owner ? owner->GetHandle() : Handle{};
  field_ = field;
}

void SceneEvent::Run(const Arg* value) const {
  if (Trace::on()) {
    Object* owner = ObjectTable::Get().Find(owner_);
    Trace::Line("event " + (owner ? Describe(owner) : std::string("?")) + "." + (field_ ? *field_ : "?"));
  }
  if (!entries_) return;
  // Keeps the list alive if a callback edits the event; a listener removed midway is still called
  // this time.
  std::shared_ptr<const Entries> snapshot = entries_;
  for (const Binding& b : snapshot->bindings) {
    // Looked up just before each call, since an earlier callback may have destroyed the target,
    // and `self` with it.
    Object* target = ObjectTable::Get().Find(b.target);
    if (!target) continue;
    if (Trace::on()) Trace::Line("call " + Describe(target) + "." + b.method->name);
    if (b.passesValue && value) {
      Arg a = *value;
      // An event passing the int 3 reaches a float method as 3.0.
      if (b.method->arg == ArgKind::Float && a.kind == ArgKind::Int) a.f = float(a.i);
      b.method->call(b.self, a);
    } else {
      b.method->call(b.self, b.arg);
    }
  }
  // Listeners have no handle to check, and get null from a plain Invoke.
  for (const Listener& l : snapshot->listeners) l.call(value);
}

}  // namespace engine
