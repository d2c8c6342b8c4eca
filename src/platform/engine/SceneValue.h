#pragma once
// How each field type reads from scene data. Types a component field may have:
//   int, float, bool, std::string, Vec2 ([x, y]), Vec3 ([x, y, z]),
//   Color ([r, g, b] or [r, g, b, a]), enumerations (a name or its number; the
//   enum has a friend `EnumNames(E)` returning its names in order),
//   std::vector of any of these ([...]), records (structs with Reflect: {...}),
//   Ref<GameObject> / Ref<Transform> / Ref<SomeComponent> (an object path; the
//   field's type picks the component), SceneEvent and ValueEvent (bindings),
//   TimeCurve ({"keys": [[t, v] | [t, v, in, out], ...], "preWrap", "postWrap"}),
//   Template (a template file's name, or a path to an object of this scene; Template.h).
#include <array>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/Template.h"
#include "platform/store/TimeCurve.h"

namespace engine {

// "; did you mean \"Door\"?" for an unknown component type name (or GameObject), or "".
std::string NearestType(std::string_view name, bool orGameObject);
// "; did you mean \"Door/Light\"?" for an object path the data lacks, or "".
std::string NearestPath(const SceneData& data, std::string_view path);

namespace detail {
// Shared helpers of the codecs below (SceneValue.cpp); this header sees JSON values
// only by reference, so components need not compile the JSON library.
void CheckList(const nlohmann::json& v, CheckContext& ctx, const Codec& item);
size_t ListSize(const nlohmann::json& v);
const nlohmann::json& ListItem(const nlohmann::json& v, size_t i);
bool ReadNumbers(const nlohmann::json& v, size_t n, float* out);
void CheckNumbers(const nlohmann::json& v, CheckContext& ctx, size_t min, size_t max);
void CheckRef(const nlohmann::json& v, CheckContext& ctx, const TypeInfo* type);
GameObject* ApplyRef(const nlohmann::json& v, ApplyContext& ctx);
void CheckEvent(const nlohmann::json& v, CheckContext& ctx, ArgKind passes);
void ApplyEvent(SceneEvent& e, const nlohmann::json& v, ApplyContext& ctx, ArgKind passes);
void CheckFields(const nlohmann::json& v, CheckContext& ctx, const TypeInfo& type, bool component);
void ApplyFields(void* self, const nlohmann::json& v, ApplyContext& ctx, const TypeInfo& type, bool component);
}  // namespace detail

template <>
struct CodecFor<int> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<float> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<bool> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<std::string> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<Vec2> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<Vec3> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<Color> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<TimeCurve> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};
template <>
struct CodecFor<SceneEvent> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
  void Attach(void* f, Component* owner, const std::string* name) const override;
};

template <class A>
struct CodecFor<ValueEvent<A>> : Codec {
  static const Codec& Get() {
    static const CodecFor c;
    return c;
  }
  void Check(const nlohmann::json& v, CheckContext& ctx) const override {
    detail::CheckEvent(v, ctx, ValueEvent<A>::kKind);
  }
  void Apply(void* f, const nlohmann::json& v, ApplyContext& ctx) const override {
    detail::ApplyEvent(*static_cast<ValueEvent<A>*>(f), v, ctx, ValueEvent<A>::kKind);
  }
  void Attach(void* f, Component* owner, const std::string* name) const override {
    static_cast<SceneEvent*>(f)->SetOwner(owner, name);
  }
};

// Enumerations: by name (EnumNames, found next to the enum) or by number.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

template <NamedEnum E>
struct CodecFor<E> : Codec {
  static const Codec& Get() {
    static const CodecFor c;
    return c;
  }
  void Check(const nlohmann::json& v, CheckContext& ctx) const override {
    auto names = EnumNames(E{});
    CheckEnumName(v, ctx, names.data(), names.size());
  }
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override {
    auto names = EnumNames(E{});
    *static_cast<E*>(f) = E(EnumIndex(v, names.data(), names.size()));
  }
};

template <class T>
struct CodecFor<Ref<T>> : Codec {
  static const Codec& Get() {
    static const CodecFor c;
    return c;
  }
  void Check(const nlohmann::json& v, CheckContext& ctx) const override {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
      detail::CheckRef(v, ctx, nullptr);
    } else {
      detail::CheckRef(v, ctx, &TypeOf<T>());
    }
  }
  void Apply(void* f, const nlohmann::json& v, ApplyContext& ctx) const override {
    GameObject* o = detail::ApplyRef(v, ctx);
    auto& ref = *static_cast<Ref<T>*>(f);
    if (!o) {
      ref = nullptr;
    } else if constexpr (std::is_same_v<T, GameObject>) {
      ref = o;
    } else if constexpr (std::is_same_v<T, Transform>) {
      ref = o->transform();
    } else {
      ref = o->GetComponent<T>();
    }
  }
};

template <class T>
struct CodecFor<std::vector<T>> : Codec {
  static const Codec& Get() {
    static const CodecFor c;
    return c;
  }
  void Check(const nlohmann::json& v, CheckContext& ctx) const override {
    detail::CheckList(v, ctx, CodecFor<T>::Get());
  }
  void Apply(void* f, const nlohmann::json& v, ApplyContext& ctx) const override {
    auto& list = *static_cast<std::vector<T>*>(f);
    list.clear();
    list.resize(detail::ListSize(v));
    for (size_t i = 0; i < list.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        CodecFor<bool>::Get().Apply(&b, detail::ListItem(v, i), ctx);
        list[i] = b;
      } else {
        CodecFor<T>::Get().Apply(&list[i], detail::ListItem(v, i), ctx);
      }
    }
  }
};

// Records: plain structs with a Reflect of fields, written as JSON objects.
template <class T>
  requires(Reflectable<T> && !std::is_base_of_v<Object, T>)
struct CodecFor<T> : Codec {
  static const Codec& Get() {
    static const CodecFor c;
    return c;
  }
  void Check(const nlohmann::json& v, CheckContext& ctx) const override {
    detail::CheckFields(v, ctx, TypeOf<T>(), false);
  }
  void Apply(void* f, const nlohmann::json& v, ApplyContext& ctx) const override {
    detail::ApplyFields(f, v, ctx, TypeOf<T>(), false);
  }
};

}  // namespace engine
