#pragma once
// Event lists bound in scene data. Invoke() calls each binding in the file's order,
// then each code listener, synchronously. It walks a snapshot: bindings or listeners
// added or removed by a callback take effect from the next Invoke. A binding whose
// target is gone is skipped. Callbacks may re-enter, including the same event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Reflect.h"

namespace engine {

// One bound call: an operation on a live object with a fixed argument, or (for a
// ValueEvent binding written without "arg") with the value the event passes.
struct Binding {
  Handle target;
  void* self = nullptr;  // the target as the method's declaring type
  const MethodInfo* method = nullptr;
  Arg arg;
  bool passesValue = false;
};

class SceneEvent {
 public:
  void Invoke() const { Run(nullptr); }

  // Binds `method` of `target` from code (arg as the method expects).
  void AddBinding(Object* target, const TypeInfo& type, const MethodInfo& method, Arg arg = {});
  // Code listeners; the id removes one again.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners();

  int bindingCount() const { return entries_ ? int(entries_->bindings.size()) : 0; }
  const std::vector<Binding>& bindings() const;

  // Which component field this event is, for trace lines (set by the engine).
  void SetOwner(Component* owner, const std::string* field);
  // Replaces the bindings (the loader).
  void SetBindings(std::vector<Binding> bindings);

 protected:
  struct Listener {
    int id;
    std::function<void(const Arg*)> call;
  };
  struct Entries {
    std::vector<Binding> bindings;
    std::vector<Listener> listeners;
  };
  void Run(const Arg* value) const;
  int AddRawListener(std::function<void(const Arg*)> listener);
  Entries& Edit();

  std::shared_ptr<const Entries> entries_;
  Handle owner_;
  const std::string* field_ = nullptr;
  int nextId_ = 1;
};

// An event that passes a value (a slider's float) to the bindings that take it.
template <class A>
class ValueEvent : public SceneEvent {
 public:
  static constexpr ArgKind kKind = ArgKindOf<A>();
  void Invoke(A value) const {
    Arg a;
    a.kind = kKind;
    if constexpr (kKind == ArgKind::Int) a.i = value;
    else if constexpr (kKind == ArgKind::Float) a.f = value;
    else if constexpr (kKind == ArgKind::Bool) a.b = value;
    else if constexpr (kKind == ArgKind::String) a.s = value;
    Run(&a);
  }
  int AddListener(std::function<void(A)> listener) {
    return AddRawListener([l = std::move(listener)](const Arg* a) { l(a ? ArgAs<A>(*a) : std::decay_t<A>{}); });
  }
};

// Tracing of events and lifecycle moments, as "frame N ..." lines on the log.
// Switched by the current world's Services::trace.
struct Trace {
  static bool on();
  static void Line(std::string_view what);
  static void Moment(const char* moment, const Component* c);
};

}  // namespace engine
