/*
 * Looks up reflected types, fields and methods by name, and turns event arguments into live
 * objects. TypeNames supplies the names that TypeOf stores in a TypeInfo; TypeRegistry keeps only
 * pointers to such descriptions, so each must outlive its entry, as the function-local statics of
 * TypeOf do.
 */
#include "platform/engine/Reflect.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/store/Log.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::Bool: return "a bool";
    case ArgKind::String: return "a string";
    case ArgKind::Object: return "an object";
  }
  return "?";
}

GameObject* ArgObject(const Arg& arg) {
  // Find gives an Object, so the cast also rejects a handle to something other than a GameObject;
  // a stale or null handle ends as null too.
  return dynamic_cast<GameObject*>(ObjectTable::Get().Find(arg.object));
}

Transform* ArgTransform(const Arg& arg) {
  GameObject* o = ArgObject(arg);
  return o ? o->transform() : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// Base() copied the inherited fields into this same list, so `base` need not be walked; of two
// equal names the earlier wins.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const FieldInfo& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view n) const {
  std::vector<const MethodInfo*> out;
  for (const MethodInfo& m : methods)
    if (m.name == n) out.push_back(&m);
  return out;
}

void TypeNames(const std::type_info& info, std::string* name, std::string* fullName) {
  int status = 0;
  // The result is malloc'ed and must be freed here; on failure the raw name is used instead.
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : info.name();
  std::free(demangled);
  // Template arguments are not part of our type names; none of our types has them.
  std::string dotted;
  // engine::Door becomes engine.Door, giving Door for both names; Game::Door gives Door and
  // Game.Door.
  for (size_t i = 0; i < full.size(); ++i) {
    if (full.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += full[i];
    }
  }
  size_t dot = dotted.rfind('.');
  *name = dot == std::string::npos ? dotted : dotted.substr(dot + 1);
  // Engine types go by their short name; the game's keep their namespace.
  *fullName = dotted.rfind("engine.", 0) == 0 ? *name : dotted;
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Add(const TypeInfo& info) {
  // emplace leaves an existing entry alone, so adding the same description twice is silent.
  auto [it, added] = byName_.emplace(info.name, &info);
  if (added) {
    all_.push_back(&info);
  } else if (it->second != &info) {
    Log::Error("two component types are named " + info.name + "; scene data reaches only the first");
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace engine
