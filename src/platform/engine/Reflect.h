#pragma once
// Reflection: what scene data may set on a type and what an event may call on it.
// A type declares both inside its own class:
//
//   static void Reflect(Reflector<CountEventTrigger>& r) {
//     r.Base<BaseEventTrigger>();
//     r.Field("maxTouchNumber", &CountEventTrigger::maxTouchNumber);
//     r.Method("TouchCountUp", &CountEventTrigger::TouchCountUp);
//   }
//
// TypeOf<T>() builds a type's description once, on first use. Component types are
// found by name through the TypeRegistry, which each folder fills in one call.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;
struct CheckContext;
struct ApplyContext;

// How scene data becomes a value of one C++ type. Check runs on the data alone,
// before any object exists; Apply runs on a value Check accepted.
class Codec {
 public:
  virtual ~Codec() = default;
  virtual void Check(const nlohmann::json& value, CheckContext& ctx) const = 0;
  virtual void Apply(void* field, const nlohmann::json& value, ApplyContext& ctx) const = 0;
  // Called for each field of every new component, from data or from code
  // (scene events learn which component and field they belong to).
  virtual void Attach(void* /*field*/, Component* /*owner*/, const std::string* /*name*/) const {}
};

// Specialised for every type a field may have (see SceneValue.h).
template <class T, class Enable = void>
struct CodecFor;

struct FieldInfo {
  std::string name;
  const Codec* codec = nullptr;
  std::function<void*(void* self)> address;  // self is the declaring type, as void*
};

// The argument an event binding passes to an operation.
enum class ArgKind { None, Int, Float, Bool, String, Object };
const char* ArgKindName(ArgKind kind);

struct Arg {
  ArgKind kind = ArgKind::None;
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
  Handle object;  // a GameObject
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool wantsTransform = false;  // an Object argument passed as its Transform
  std::function<void(void* self, const Arg& arg)> call;
};

struct TypeInfo {
  std::string name;      // short name: "CountEventTrigger"
  std::string fullName;  // with namespace, points between: "Tarvessa_Mirelow.MainSystem"
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Components only.
  Component* (*create)() = nullptr;
  void* (*self)(Object* object) = nullptr;  // the object as this type, as void*
  bool hasUpdate = false;
  bool hasFixedUpdate = false;

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view name) const;
  // All overloads of `name` (fields and methods of bases included).
  std::vector<const MethodInfo*> FindMethods(std::string_view name) const;
};

// Short and full names of T from the compiler's type name.
void TypeNames(const std::type_info& info, std::string* name, std::string* fullName);

template <class T>
const TypeInfo& TypeOf();

template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Transform*>) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "an event may pass int, float, bool, string, GameObject* or Transform*");
}

// Converts a binding's argument to the parameter type (defined in Reflect.cpp
// for the object kinds, since those need GameObject).
GameObject* ArgObject(const Arg& arg);
Transform* ArgTransform(const Arg& arg);

template <class A>
std::decay_t<A> ArgAs(const Arg& arg) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>) return arg.i;
  else if constexpr (std::is_same_v<D, float>) return arg.kind == ArgKind::Int ? float(arg.i) : arg.f;
  else if constexpr (std::is_same_v<D, bool>) return arg.b;
  else if constexpr (std::is_same_v<D, std::string>) return arg.s;
  else if constexpr (std::is_same_v<D, GameObject*>) return ArgObject(arg);
  else return ArgTransform(arg);
}

template <class T>
class Reflector {
 public:
  explicit Reflector(TypeInfo& info) : info_(info) {}

  // Takes over the fields and operations of a base class (call first).
  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& b = TypeOf<B>();
    info_.base = &b;
    for (const FieldInfo& f : b.fields) {
      info_.fields.push_back({f.name, f.codec, [a = f.address](void* s) {
                                return a(static_cast<B*>(static_cast<T*>(s)));
                              }});
    }
    for (const MethodInfo& m : b.methods) {
      MethodInfo copy = m;
      copy.call = [c = m.call](void* s, const Arg& a) { c(static_cast<B*>(static_cast<T*>(s)), a); };
      info_.methods.push_back(std::move(copy));
    }
  }

  // A field scene data may set. Its type needs a codec (SceneValue.h).
  template <class M>
  void Field(std::string name, M T::*member) {
    info_.fields.push_back({std::move(name), &CodecFor<M>::Get(),
                            [member](void* s) -> void* { return &(static_cast<T*>(s)->*member); }});
  }

  // A field of a record member, written flat in the owner's data: the renderer's
  // "shape" key sets sprite.shape.
  template <class R, class M>
  void Field(std::string name, R T::*record, M R::*member) {
    info_.fields.push_back({std::move(name), &CodecFor<M>::Get(), [record, member](void* s) -> void* {
                              return &((static_cast<T*>(s)->*record).*member);
                            }});
  }

  // An operation with no argument, for event bindings.
  void Method(std::string name, void (T::*fn)()) {
    info_.methods.push_back({std::move(name), ArgKind::None, false,
                             [fn](void* s, const Arg&) { (static_cast<T*>(s)->*fn)(); }});
  }

  // An operation with one argument (int, float, bool, string, GameObject* or Transform*).
  template <class A>
  void Method(std::string name, void (T::*fn)(A)) {
    constexpr ArgKind kind = ArgKindOf<A>();
    bool wantsTransform = std::is_same_v<std::decay_t<A>, Transform*>;
    info_.methods.push_back({std::move(name), kind, wantsTransform,
                             [fn](void* s, const Arg& a) { (static_cast<T*>(s)->*fn)(ArgAs<A>(a)); }});
  }

 private:
  TypeInfo& info_;
};

template <class T>
concept Reflectable = requires(Reflector<T>& r) { T::Reflect(r); };

namespace detail {
template <class T>
void FillComponent(TypeInfo& info);
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo t;
    TypeNames(typeid(T), &t.name, &t.fullName);
    if constexpr (std::is_base_of_v<Component, T>) {
      detail::FillComponent<T>(t);
    } else if constexpr (std::is_base_of_v<Object, T>) {
      t.self = [](Object* o) -> void* { return static_cast<T*>(o); };
    }
    if constexpr (Reflectable<T>) {
      Reflector<T> r(t);
      T::Reflect(r);
    }
    return t;
  }();
  return info;
}

// Component types by short name, for scene data.
class TypeRegistry {
 public:
  static TypeRegistry& Get();
  template <class T>
  void Register() {
    Add(TypeOf<T>());
  }
  void Add(const TypeInfo& info);
  const TypeInfo* Find(std::string_view name) const;
  const std::vector<const TypeInfo*>& All() const { return all_; }

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::vector<const TypeInfo*> all_;
};

}  // namespace engine
