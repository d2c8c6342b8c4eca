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
// What a field's value must be is declared with the field, once:
//
//     r.Field("targetTransform", &ScaleEventTrigger::targetTransform).Required();
//     r.Field("animationCurve", &ScaleEventTrigger::animationCurve).NonEmpty();
//     r.Field("performanceTime", &ScaleEventTrigger::performanceTime).Positive();
//
//   Required()      scene data must set it: a reference or template names something,
//                   a list, text or curve has at least one entry (a curve: a key),
//                   and each entry of a list of references names something
//   NonEmpty()      the same, said of a list, text or curve
//   Min(n)          a list, text or curve, when given, has at least n entries
//   Positive()      a number greater than 0 (each number of a Vec2 / Vec3)
//   NonNegative()   a number of 0 or more
//   Range(lo, hi)   a number from lo to hi; hi may be a function read when the fact
//                   is judged (a bound the assets decide, such as the last stage)
//
// The lint (CheckFieldNeeds, FieldCheck.h) reports an unmet fact at its place in
// the file; at run time CheckFields reports it once per component and field,
// before the component's Start, as "Stage3/Door:ScaleEventTrigger.targetTransform:
// not set". A component that finds a required reference empty later (its target
// destroyed) reads it through engine::Checked(*this, ref), which reports it the
// same way, once. Facts of a record's fields (a struct with Reflect) hold in each
// copy of it a component holds. A fact that holds only when another field says so
// is not a field fact: the component's own lint check and code test it.
//
// TypeOf<T>() builds a type's description once, on first use. Component types are
// found by name through the TypeRegistry, which each folder fills in one call.
#include <algorithm>
#include <functional>
#include <limits>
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
class TimeCurve;
struct Template;
struct Vec2;
struct Vec3;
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

// What a value looks like to the field facts.
enum class FieldShape : uint8_t { Other, Number, Numbers, Reference, List, Text, Curve };

// A field's value as the facts judge it: from scene data (lint) or from the live field.
struct FieldValue {
  bool given = false;  // data: present and not null; live: a live target, or any entries
  size_t count = 0;    // entries of a list, text or curve
  double low = 0;      // the least and greatest of a number or a Vec2 / Vec3
  double high = 0;
  int unsetEntry = -1;  // the first entry of a list of references that names nothing
};

// The facts declared with a field (see the top of this file).
struct FieldNeeds {
  bool required = false;
  size_t minCount = 0;
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool lowExclusive = false;  // Positive: greater than `low`, not equal
  double (*highOf)() = nullptr;  // when set, the high bound, read at each judgement
  double High() const { return highOf ? highOf() : high; }
  bool any() const {
    return required || minCount > 0 || low != -std::numeric_limits<double>::infinity() ||
           high != std::numeric_limits<double>::infinity() || highOf;
  }
};

struct TypeInfo;

template <class T>
class Reflector;

template <class T>
concept Reflectable = requires(Reflector<T>& r) { T::Reflect(r); };

// Calls `visit` with each record a field holds and its list index (-1 for a
// field that is one record).
using RecordVisit = std::function<void(const void* record, int index)>;

struct FieldInfo {
  std::string name;
  const Codec* codec = nullptr;
  std::function<void*(void* self)> address;  // self is the declaring type, as void*
  FieldShape shape = FieldShape::Other;
  FieldNeeds needs;
  FieldValue (*read)(const void* field) = nullptr;  // the live value, for CheckFields
  // A record (a struct with Reflect) or a list of them: their fields' facts count too.
  const TypeInfo& (*record)() = nullptr;
  void (*eachRecord)(const void* field, const RecordVisit& visit) = nullptr;
};

namespace detail {
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class M>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class M>
concept Record = Reflectable<M> && !std::is_base_of_v<Object, M>;

// The record type of a field that is a record or a list of them (else void).
template <class M>
struct RecordOf {
  using type = void;
};
template <Record M>
struct RecordOf<M> {
  using type = M;
};
template <Record R, class A>
struct RecordOf<std::vector<R, A>> {
  using type = R;
};

template <class M>
void EachRecord(const void* field, const RecordVisit& visit) {
  if constexpr (IsList<M>::value) {
    const M& list = *static_cast<const M*>(field);
    for (size_t i = 0; i < list.size(); ++i) visit(&list[i], int(i));
  } else {
    visit(field, -1);
  }
}

template <class M>
constexpr FieldShape ShapeOf() {
  if constexpr (std::is_same_v<M, bool>) return FieldShape::Other;
  else if constexpr (std::is_arithmetic_v<M>) return FieldShape::Number;
  else if constexpr (std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3>) return FieldShape::Numbers;
  else if constexpr (IsRef<M>::value || std::is_same_v<M, Template>) return FieldShape::Reference;
  else if constexpr (std::is_same_v<M, TimeCurve>) return FieldShape::Curve;
  else if constexpr (std::is_same_v<M, std::string>) return FieldShape::Text;
  else if constexpr (IsList<M>::value) return FieldShape::List;
  else return FieldShape::Other;
}

template <class M>
FieldValue ReadField(const void* field) {
  const M& m = *static_cast<const M*>(field);
  FieldValue v;
  constexpr FieldShape shape = ShapeOf<M>();
  if constexpr (shape == FieldShape::Number) {
    v.given = true;
    v.low = v.high = double(m);
  } else if constexpr (shape == FieldShape::Numbers) {
    v.given = true;
    v.low = std::min(m.x, m.y);
    v.high = std::max(m.x, m.y);
    if constexpr (std::is_same_v<M, Vec3>) {
      v.low = std::min(v.low, double(m.z));
      v.high = std::max(v.high, double(m.z));
    }
  } else if constexpr (shape == FieldShape::Reference) {
    v.given = bool(m);
  } else if constexpr (shape == FieldShape::Curve) {
    v.count = size_t(m.length());
    v.given = v.count > 0;
  } else if constexpr (shape == FieldShape::List || shape == FieldShape::Text) {
    v.count = m.size();
    v.given = v.count > 0;
    if constexpr (shape == FieldShape::List && ShapeOf<typename M::value_type>() == FieldShape::Reference) {
      for (size_t i = 0; i < m.size() && v.unsetEntry < 0; ++i)
        if (!bool(m[i])) v.unsetEntry = int(i);
    }
  } else {
    v.given = true;
  }
  return v;
}
}  // namespace detail

// Declares the facts of the field just added (returned by Reflector::Field).
template <class M>
class FieldFacts {
  static constexpr FieldShape kShape = detail::ShapeOf<M>();
  static constexpr bool kCollection =
      kShape == FieldShape::List || kShape == FieldShape::Text || kShape == FieldShape::Curve;
  static constexpr bool kNumber = kShape == FieldShape::Number || kShape == FieldShape::Numbers;

 public:
  explicit FieldFacts(FieldInfo& field) : field_(field) {}
  FieldFacts& Required() {
    field_.needs.required = true;
    return *this;
  }
  FieldFacts& NonEmpty() {
    static_assert(kCollection, "NonEmpty is said of a list, a text or a curve");
    return Required();
  }
  FieldFacts& Min(size_t count) {
    static_assert(kCollection, "Min is said of a list, a text or a curve");
    field_.needs.minCount = count;
    return *this;
  }
  FieldFacts& Positive() {
    static_assert(kNumber, "Positive is said of a number");
    field_.needs.low = 0;
    field_.needs.lowExclusive = true;
    return *this;
  }
  FieldFacts& NonNegative() {
    static_assert(kNumber, "NonNegative is said of a number");
    field_.needs.low = 0;
    field_.needs.lowExclusive = false;
    return *this;
  }
  FieldFacts& Range(double low, double high) {
    static_assert(kNumber, "Range is said of a number");
    field_.needs.low = low;
    field_.needs.high = high;
    field_.needs.lowExclusive = false;
    return *this;
  }
  FieldFacts& Range(double low, double (*high)()) {
    Range(low, std::numeric_limits<double>::infinity());
    field_.needs.highOf = high;
    return *this;
  }

 private:
  FieldInfo& field_;  // valid until the next field is declared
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
  bool checksFields = false;  // a field, or a field of a record field, declares a fact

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
      FieldInfo copy = f;
      copy.address = [a = f.address](void* s) { return a(static_cast<B*>(static_cast<T*>(s))); };
      info_.fields.push_back(std::move(copy));
    }
    for (const MethodInfo& m : b.methods) {
      MethodInfo copy = m;
      copy.call = [c = m.call](void* s, const Arg& a) { c(static_cast<B*>(static_cast<T*>(s)), a); };
      info_.methods.push_back(std::move(copy));
    }
  }

  // A field scene data may set. Its type needs a codec (SceneValue.h).
  template <class M>
  FieldFacts<M> Field(std::string name, M T::*member) {
    return Add<M>(std::move(name), [member](void* s) -> void* { return &(static_cast<T*>(s)->*member); });
  }

  // A field of a record member, written flat in the owner's data: the renderer's
  // "shape" key sets sprite.shape.
  template <class R, class M>
  FieldFacts<M> Field(std::string name, R T::*record, M R::*member) {
    return Add<M>(std::move(name),
                  [record, member](void* s) -> void* { return &((static_cast<T*>(s)->*record).*member); });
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
  template <class M>
  FieldFacts<M> Add(std::string name, std::function<void*(void*)> address) {
    FieldInfo f;
    f.name = std::move(name);
    f.codec = &CodecFor<M>::Get();
    f.address = std::move(address);
    f.shape = detail::ShapeOf<M>();
    f.read = &detail::ReadField<M>;
    using R = typename detail::RecordOf<M>::type;
    if constexpr (!std::is_void_v<R>) {
      f.record = &TypeOf<R>;
      f.eachRecord = &detail::EachRecord<M>;
    }
    info_.fields.push_back(std::move(f));
    return FieldFacts<M>(info_.fields.back());
  }

  TypeInfo& info_;
};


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
    for (const FieldInfo& f : t.fields)
      t.checksFields = t.checksFields || f.needs.any() || (f.record && f.record().checksFields);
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
