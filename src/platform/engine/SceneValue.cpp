/*
 * Turns the JSON values of scene data into component fields in two steps over the same value: a
 * codec's Check reports problems to a CheckContext, and its Apply writes the field. Apply tests
 * little by itself, so it must run only on values that Check accepted. Lists, records, references
 * and events share the detail helpers, which call the codec of each item or field, so nested
 * values follow the same two steps. CheckEvent and ApplyEvent both pick the method through Choose,
 * so the overload that was checked is the one that gets bound.
 */
#include "platform/engine/SceneValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/store/Log.h"
#include "platform/store/NameSuggestion.h"
#include "platform/store/TimeCurveJson.h"

namespace engine {
using nlohmann::json;

// Builds the path of each object in the data, so it is called just when a problem is being
// reported, not for paths that resolve.
std::string NearestPath(const SceneData& data, std::string_view path) {
  NameSuggestion near(path);
  for (size_t i = 0; i < data.objects.size(); ++i) near.Consider(data.PathOf(int(i)));
  return near.Text();
}

// BindingType accepts "GameObject" apart from the registry lookup, so it has to be offered apart
// from the registry here too, and only where the caller takes it, as a binding's "component" does.
std::string NearestType(std::string_view name, bool orGameObject) {
  NameSuggestion near(name);
  for (const TypeInfo* t : TypeRegistry::Get().All()) near.Consider(t->name);
  if (orGameObject) near.Consider("GameObject");
  return near.Text();
}

namespace detail {

// Reports a value that is no list once and stops; otherwise it checks each item under its own
// index, so one bad item does not hide problems in the later ones.
void CheckList(const json& v, CheckContext& ctx, const Codec& item) {
  if (!v.is_array()) return ctx.Problem("expected a list");
  for (size_t i = 0; i < v.size(); ++i) {
    CheckContext::Sub sub(ctx, i);
    item.Check(v[i], ctx);
  }
}

// Anything but an array counts as empty, so applying null to a vector field clears it.
size_t ListSize(const json& v) { return v.is_array() ? v.size() : 0; }

// Not bounds-checked: i must be below ListSize(v). The reference points into v and lives no longer
// than it.
const json& ListItem(const json& v, size_t i) { return v[i]; }

// Needs exactly n numbers that fit a float. On false, out may be partly written: [1, "x", 3] sets
// out[0] to 1 and then stops.
bool ReadNumbers(const json& v, size_t n, float* out) {
  if (!v.is_array() || v.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!IsFloat(v[i])) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

// Works in two passes: first the shape (an array of min to max items, numbers only), then the
// range of each number. A wrong shape gives one problem for the whole value, while numbers out of
// range give one problem each, under their index. For a color (3 to 4), [1, 2] gives "expected 3
// or 4 numbers".
void CheckNumbers(const json& v, CheckContext& ctx, size_t min, size_t max) {
  bool ok = v.is_array() && v.size() >= min && v.size() <= max;
  for (size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number();
  if (ok) {
    for (size_t i = 0; i < v.size(); ++i)
      if (!IsFloat(v[i])) {
        CheckContext::Sub at(ctx, i);
        ctx.Problem("number out of range");
      }
    return;
  }
  // The "or" wording names just the two ends, so it is exact only while max is min + 1, as it is
  // for colors.
  if (min == max) ctx.Problem("expected " + std::to_string(min) + " numbers");
  else ctx.Problem("expected " + std::to_string(min) + " or " + std::to_string(max) + " numbers");
}

namespace {
// "text" in quotes (built by appending: g++ 12 warns falsely on "\"" + string).
std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  out.append(text);
  out.push_back('"');
  return out;
}

const char* Where(const CheckContext& ctx) { return ctx.data.isTemplate ? "this template" : "this scene"; }


// The component of `o` nearest to the type name written, or "".
std::string NearestComponent(const ObjectData& o, std::string_view type) {
  // Base types are offered as well, since a component also matches by a type it derives from.
  NameSuggestion near(type);
  for (const ComponentData& c : o.components)
    for (const TypeInfo* t = c.type; t; t = t->base) near.Consider(t->name);
  return near.Text();
}

// The data index of the object a path names, or -1 after reporting it.
int CheckPath(const json& v, CheckContext& ctx) {
  // Callers take -1 as "already reported" and skip the checks that need the object.
  if (!v.is_string()) {
    ctx.Problem("expected an object path");
    return -1;
  }
  int i = ctx.data.FindPath(v.get_ref<const std::string&>());
  if (i < 0) {
    const std::string& path = v.get_ref<const std::string&>();
    ctx.Problem("no object \"" + path + "\" in " + Where(ctx) + NearestPath(ctx.data, path));
  }
  return i;
}

// Matches with IsA instead of comparing types, so a component of a derived type satisfies a
// reference to its base.
bool HasComponent(const ObjectData& o, const TypeInfo& type) {
  for (const ComponentData& c : o.components)
    if (c.type->IsA(type)) return true;
  return false;
}

// Each IsA result adds 0 or 1. The test must stay the same as in HasComponent, or CheckIndex would
// disagree with the check on "component".
int CountComponents(const ObjectData& o, const TypeInfo& type) {
  int n = 0;
  for (const ComponentData& c : o.components) n += c.type->IsA(type);
  return n;
}

// A binding's "index": absent (0), or a whole number within the target's components
// of the type; reported otherwise.
void CheckIndex(const json& b, CheckContext& ctx, int target, const TypeInfo& type) {
  auto it = b.find("index");
  if (it == b.end()) return;
  CheckContext::Sub k(ctx, "index");
  // Compared as long long before it is narrowed to int below, so 3000000000 is refused here
  // instead of wrapping. A number written as 2.0 is refused too, because the JSON library does not
  // class it as an integer.
  if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > std::numeric_limits<int>::max()) {
    ctx.Problem("expected a whole number from 0 (the place among the target's components of the type)");
    return;
  }
  // The missing target is already reported, and without it there are no components to count.
  if (target < 0) return;
  // CheckEvent has made sure that "component" and "target" are strings before it calls this.
  const std::string& comp = b["component"].get_ref<const std::string&>();
  int index = it->get<int>();
  bool object = &type == &TypeOf<GameObject>();
  // A GameObject is its own single target, so only index 0 fits. With 2 matching components, 0 and
  // 1 pass and 2 is reported.
  int count = object ? 1 : CountComponents(ctx.data.objects[target], type);
  if (index < count || count == 0) return;  // none at all is reported on "component"
  std::string path = Quote(b["target"].get<std::string>());
  if (object)
    ctx.Problem("index " + std::to_string(index) + " is past " + path + " itself (a GameObject binding has index 0)");
  else
    ctx.Problem(path + " has " + std::to_string(count) + " " + comp + (count == 1 ? " component" : " components") +
                ", index " + std::to_string(index) + " is past " + (count == 1 ? "it" : "them"));
}

// The type a binding's "component" names: a registered component, or GameObject.
const TypeInfo* BindingType(const std::string& name) {
  // Callers recognise this case by comparing the result with &TypeOf<GameObject>(). An
  // unregistered name gives nullptr, which they must test.
  if (name == "GameObject") return &TypeOf<GameObject>();
  return TypeRegistry::Get().Find(name);
}

// Picks the overload of a method that a binding's argument (or its absence) fits.
const MethodInfo* Choose(const std::vector<const MethodInfo*>& overloads, const json* arg, ArgKind passes) {
  // The first overload with this argument kind, in list order, or nullptr.
  auto find = [&](ArgKind k) -> const MethodInfo* {
    for (const MethodInfo* m : overloads)
      if (m->arg == k) return m;
    return nullptr;
  };
  // With no argument written, a method that takes none wins, then one that takes the value the
  // event passes. A passed int also fits a float method, but a passed float is not cut down to an
  // int: for an event passing Int, the overloads Float and String give Float.
  if (!arg) {
    if (const MethodInfo* m = find(ArgKind::None)) return m;
    if (passes == ArgKind::None) return nullptr;
    if (const MethodInfo* m = find(passes)) return m;
    return passes == ArgKind::Int ? find(ArgKind::Float) : nullptr;
  }
  if (arg->is_boolean()) return find(ArgKind::Bool);
  // A whole number prefers an int method and falls back to a float one, so 5 can go to either,
  // while 5.5 fits Float only.
  if (arg->is_number_integer()) {
    const MethodInfo* m = find(ArgKind::Int);
    return m ? m : find(ArgKind::Float);
  }
  if (arg->is_number()) return find(ArgKind::Float);
  // A string is plain text if some overload takes a string, and an object path only otherwise.
  // Adding a String overload to a method that takes an object therefore changes what existing
  // bindings call.
  if (arg->is_string()) {
    const MethodInfo* m = find(ArgKind::String);
    return m ? m : find(ArgKind::Object);
  }
  // null is a reference to no object, so it fits an object argument and nothing else.
  if (arg->is_null()) return find(ArgKind::Object);
  return nullptr;
}

// Joins the argument kinds into a phrase for the problem text: two give "A or B", three give "A, B
// or C".
std::string Takes(const std::vector<const MethodInfo*>& overloads) {
  std::string out;
  for (size_t i = 0; i < overloads.size(); ++i) {
    if (i) out += i + 1 == overloads.size() ? " or " : ", ";
    out += ArgKindName(overloads[i]->arg);
  }
  return out;
}
}  // namespace

// A null type means that any object will do, as for references to a GameObject or Transform. A
// null value is an empty reference and is fine for each kind of reference.
void CheckRef(const json& v, CheckContext& ctx, const TypeInfo* type) {
  if (v.is_null()) return;
  int i = CheckPath(v, ctx);
  if (i >= 0 && type && !HasComponent(ctx.data.objects[i], *type))
    ctx.Problem(Quote(v.get<std::string>()) + " has no " + type->name + NearestComponent(ctx.data.objects[i], type->name));
}

// Gives nullptr for a null value, which the Ref codec stores as an empty reference.
GameObject* ApplyRef(const json& v, ApplyContext& ctx) {
  return v.is_string() ? ctx.Object(v.get_ref<const std::string&>()) : nullptr;
}

// Checks each binding in the order its parts depend on each other: keys, target, component, index,
// method, then argument. `passes` is the kind of value the event itself hands over, None for a
// plain SceneEvent; it decides which methods may be bound without an "arg".
void CheckEvent(const json& v, CheckContext& ctx, ArgKind passes) {
  if (v.is_null()) return;
  if (!v.is_array()) return ctx.Problem("expected a list of bindings");
  for (size_t i = 0; i < v.size(); ++i) {
    CheckContext::Sub item(ctx, i);
    const json& b = v[i];
    if (!b.is_object()) {
      ctx.Problem("expected a binding {target, component, index, method, arg}");
      continue;
    }
    // Gathers the problems of all keys before giving up on the binding. The code below reads
    // target, component and method as strings without testing again, so a bad binding must not get
    // past the `continue`.
    bool bad = false;
    for (auto it = b.begin(); it != b.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "index" && it.key() != "method" &&
          it.key() != "arg") {
        CheckContext::Sub k(ctx, it.key());
        ctx.Problem("unknown key (a binding has target, component, index, method, arg)");
        bad = true;
      }
    for (const char* key : {"target", "component", "method"})
      if (!b.contains(key) || !b[key].is_string()) {
        CheckContext::Sub k(ctx, key);
        ctx.Problem("expected a string");
        bad = true;
      }
    if (bad) continue;
    int target;
    {
      // The block ends k before the checks below, so their problems are not placed under "target".
      CheckContext::Sub k(ctx, "target");
      target = CheckPath(b["target"], ctx);
    }
    const std::string& comp = b["component"].get_ref<const std::string&>();
    const TypeInfo* type = BindingType(comp);
    // Without a type there are no methods to look up, so the rest of this binding is skipped.
    if (!type) {
      CheckContext::Sub k(ctx, "component");
      ctx.Problem("unknown type \"" + comp + "\"" + NearestType(comp, true));
      continue;
    }
    // A target that was not found only turns off the checks that need the object. The method and
    // argument depend on the type alone and are still checked, so one run reports both mistakes.
    if (target >= 0 && type != &TypeOf<GameObject>() && !HasComponent(ctx.data.objects[target], *type)) {
      CheckContext::Sub k(ctx, "component");
      ctx.Problem(Quote(b["target"].get<std::string>()) + " has no " + comp +
                  NearestComponent(ctx.data.objects[target], comp));
    }
    CheckIndex(b, ctx, target, *type);
    const std::string& method = b["method"].get_ref<const std::string&>();
    auto overloads = type->FindMethods(method);
    if (overloads.empty()) {
      CheckContext::Sub k(ctx, "method");
      NameSuggestion near(method);
      for (const MethodInfo& m : type->methods) near.Consider(m.name);
      ctx.Problem(comp + " has no method \"" + method + "\"" + near.Text());
      continue;
    }
    // An "arg" of null still counts as written: it asks for an object method, while a missing key
    // lets the event's own value through.
    const json* arg = b.contains("arg") ? &b["arg"] : nullptr;
    const MethodInfo* m = Choose(overloads, arg, passes);
    // A misfit is reported on "arg" if there is one, otherwise on "method", the key that made the
    // choice.
    CheckContext::Sub k(ctx, arg ? "arg" : "method");
    if (!m) {
      ctx.Problem(method + " takes " + Takes(overloads));
    } else if (arg && m->arg == ArgKind::Object && arg->is_string()) {
      CheckPath(*arg, ctx);
    } else if (arg && m->arg == ArgKind::Int) {
      // Choose gives Int only for whole numbers when an argument is written, so just the range is
      // left to test. A double holds each int exactly, so the limits themselves pass.
      double d = arg->get<double>();
      if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) ctx.Problem("out of range");
    } else if (arg && m->arg == ArgKind::Float && !IsFloat(*arg)) {
      ctx.Problem("out of range");
    }
  }
}

// Rebuilds the bindings with the same steps as CheckEvent, but resolves them to live objects and
// reports nothing: a binding whose target, component or method is not found is dropped. The keys
// are read without testing, so v must have passed CheckEvent with the same `passes`.
void ApplyEvent(SceneEvent& e, const json& v, ApplyContext& ctx, ArgKind passes) {
  std::vector<Binding> bindings;
  if (v.is_array()) bindings.reserve(v.size());
  for (size_t i = 0; v.is_array() && i < v.size(); ++i) {
    const json& b = v[i];
    GameObject* target = ctx.Object(b["target"].get_ref<const std::string&>());
    const TypeInfo* type = BindingType(b["component"].get_ref<const std::string&>());
    if (!target || !type) continue;
    int index = b.contains("index") ? b["index"].get<int>() : 0;
    // The GameObject itself is the receiver for its own methods; otherwise the index picks among
    // the target's components of the type, with 0 when the key is absent.
    Object* self = type == &TypeOf<GameObject>() ? static_cast<Object*>(target) : target->GetComponent(*type, index);
    if (!self) continue;
    const json* arg = b.contains("arg") ? &b["arg"] : nullptr;
    const MethodInfo* m = Choose(type->FindMethods(b["method"].get_ref<const std::string&>()), arg, passes);
    if (!m) continue;
    Binding out;
    out.target = self->GetHandle();
    out.self = type->self(self);
    out.method = m;
    out.arg.kind = m->arg;
    // With no "arg" the method gets the value the event passes, unless it takes none. A written
    // "arg" is stored in the binding instead, in the member that matches the method's kind.
    if (!arg) {
      out.passesValue = m->arg != ArgKind::None;
    } else if (m->arg == ArgKind::Int) {
      out.arg.i = arg->get<int>();
    } else if (m->arg == ArgKind::Float) {
      out.arg.f = arg->get<float>();
    } else if (m->arg == ArgKind::Bool) {
      out.arg.b = arg->get<bool>();
    } else if (m->arg == ArgKind::String) {
      out.arg.s = arg->get<std::string>();
    } else if (m->arg == ArgKind::Object && arg->is_string()) {
      // For null, or a path that gives no object, the argument's object stays unset and the
      // binding is still added.
      if (GameObject* o = ctx.Object(arg->get_ref<const std::string&>())) out.arg.object = o->GetHandle();
    }
    bindings.push_back(std::move(out));
  }
  // Reached for a null value as well, which hands the event an empty list.
  e.SetBindings(std::move(bindings));
}

// Checks the keys that are written, not the fields that are missing, so leaving a field out is no
// problem. `component` is true for a component's own object, where "type" and "enabled" sit beside
// the fields; in a record those two names are ordinary keys.
void CheckFields(const json& v, CheckContext& ctx, const TypeInfo& type, bool component) {
  if (!v.is_object()) return ctx.Problem("expected an object");
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (component && (key == "type" || key == "enabled")) continue;
    CheckContext::Sub sub(ctx, key);
    const FieldInfo* f = type.FindField(key);
    if (!f) {
      NameSuggestion near(key);
      for (const FieldInfo& known : type.fields) near.Consider(known.name);
      ctx.Problem(type.name + " has no field \"" + key + "\"" + near.Text());
      continue;
    }
    // The field's codec may itself be a list or record and come back here for the nested values.
    f->codec->Check(*it, ctx);
  }
}

// Writes only the fields that v names, so the others keep the values the object already has. It
// must skip the same two keys as CheckFields.
void ApplyFields(void* self, const json& v, ApplyContext& ctx, const TypeInfo& type, bool component) {
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (component && (key == "type" || key == "enabled")) continue;
    if (const FieldInfo* f = type.FindField(key)) f->codec->Apply(f->address(self), *it, ctx);
  }
}

}  // namespace detail

// --- plain values -------------------------------------------------------------

const Codec& CodecFor<int>::Get() {
  // One shared instance for the field type, made at the first call. The Get functions below work
  // the same way.
  static const CodecFor c;
  return c;
}
// Takes any number with a whole value, so 3 and 3.0 pass and 2.5 does not. The range is tested as
// a double, before Apply casts to int, because casting a value that does not fit is undefined.
void CodecFor<int>::Check(const json& v, CheckContext& ctx) const {
  if (!v.is_number()) return ctx.Problem("expected an integer");
  double d = v.get<double>();
  if (d != std::floor(d)) return ctx.Problem("expected an integer");
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) ctx.Problem("out of range");
}
// f must point to an int: the type behind the void pointer is known only from the choice of codec.
// The same holds for each Apply below.
void CodecFor<int>::Apply(void* f, const json& v, ApplyContext&) const { *static_cast<int*>(f) = int(v.get<double>()); }

const Codec& CodecFor<float>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<float>::Check(const json& v, CheckContext& ctx) const {
  // A number can be valid JSON and still be too large for a float, so the two cases get separate
  // messages.
  if (!v.is_number()) ctx.Problem("expected a number");
  else if (!IsFloat(v)) ctx.Problem("number out of range");
}
void CodecFor<float>::Apply(void* f, const json& v, ApplyContext&) const { *static_cast<float*>(f) = v.get<float>(); }

const Codec& CodecFor<bool>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<bool>::Check(const json& v, CheckContext& ctx) const {
  if (!v.is_boolean()) ctx.Problem("expected true or false");
}
void CodecFor<bool>::Apply(void* f, const json& v, ApplyContext&) const { *static_cast<bool*>(f) = v.get<bool>(); }

const Codec& CodecFor<std::string>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<std::string>::Check(const json& v, CheckContext& ctx) const {
  if (!v.is_string()) ctx.Problem("expected a string");
}
void CodecFor<std::string>::Apply(void* f, const json& v, ApplyContext&) const {
  *static_cast<std::string*>(f) = v.get<std::string>();
}

const Codec& CodecFor<Vec2>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<Vec2>::Check(const json& v, CheckContext& ctx) const { detail::CheckNumbers(v, ctx, 2, 2); }
void CodecFor<Vec2>::Apply(void* f, const json& v, ApplyContext&) const {
  float n[2];
  // Relies on Check having accepted exactly two numbers, since n has no initial values and the
  // result is not tested.
  detail::ReadNumbers(v, 2, n);
  *static_cast<Vec2*>(f) = {n[0], n[1]};
}

const Codec& CodecFor<Vec3>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<Vec3>::Check(const json& v, CheckContext& ctx) const { detail::CheckNumbers(v, ctx, 3, 3); }
void CodecFor<Vec3>::Apply(void* f, const json& v, ApplyContext&) const {
  float n[3];
  // Needs three checked numbers, for the same reason as Vec2.
  detail::ReadNumbers(v, 3, n);
  *static_cast<Vec3*>(f) = {n[0], n[1], n[2]};
}

const Codec& CodecFor<Color>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<Color>::Check(const json& v, CheckContext& ctx) const { detail::CheckNumbers(v, ctx, 3, 4); }
void CodecFor<Color>::Apply(void* f, const json& v, ApplyContext&) const {
  Color c;
  c.r = v[0].get<float>();
  c.g = v[1].get<float>();
  c.b = v[2].get<float>();
  // Alpha may be left out and is then opaque: [1, 0, 0] gives the same color as [1, 0, 0, 1].
  c.a = v.size() > 3 ? v[3].get<float>() : 1.0f;
  *static_cast<Color*>(f) = c;
}

// --- curves ---------------------------------------------------------------------

const Codec& CodecFor<TimeCurve>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<TimeCurve>::Check(const json& v, CheckContext& ctx) const { CheckTimeCurve(v, ctx); }
void CodecFor<TimeCurve>::Apply(void* f, const json& v, ApplyContext&) const {
  *static_cast<TimeCurve*>(f) = ReadTimeCurve(v);
}

// --- events ---------------------------------------------------------------------

const Codec& CodecFor<SceneEvent>::Get() {
  static const CodecFor c;
  return c;
}
// A plain event hands over no value, so a method that needs an argument must get it from the
// binding's "arg". Apply has to pass the same kind, or Choose could pick another overload.
void CodecFor<SceneEvent>::Check(const json& v, CheckContext& ctx) const { detail::CheckEvent(v, ctx, ArgKind::None); }
void CodecFor<SceneEvent>::Apply(void* f, const json& v, ApplyContext& ctx) const {
  detail::ApplyEvent(*static_cast<SceneEvent*>(f), v, ctx, ArgKind::None);
}
void CodecFor<SceneEvent>::Attach(void* f, Component* owner, const std::string* name) const {
  static_cast<SceneEvent*>(f)->SetOwner(owner, name);
}

}  // namespace engine
