#pragma once

// The field codecs that the engine provides (see field_codec.h for what a codec is). Numbers are
// read strictly and without the locale: "0.9" gives exactly the float 0.9f, "1.5" is no whole
// number, and a quoted scalar is always a text. Lists, optional values, records, references,
// assets and callbacks are read in place, so that a reference inside them can be resolved once
// the whole file is built.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/scene/asset.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/enum.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The candidate nearest to `name` by edit distance, ignoring case; empty when there is none.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);
/// "; did you mean 'Beacon'?" for error messages, or "" when there is no candidate.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

/// Strict number parsing: the whole text, an optional sign, no spaces, no locale.
template <typename N>
std::optional<N> ParseNumber(std::string_view text);
template <>
std::optional<float> ParseNumber<float>(std::string_view text);
template <>
std::optional<double> ParseNumber<double>(std::string_view text);
template <>
std::optional<int> ParseNumber<int>(std::string_view text);
template <>
std::optional<std::int64_t> ParseNumber<std::int64_t>(std::string_view text);
template <>
std::optional<std::uint32_t> ParseNumber<std::uint32_t>(std::string_view text);

/// Reads a map's entries into the described fields of `root` (a Component* for components, the
/// instance for records and data assets). An unknown key is an error naming the nearest field;
/// keys listed in `reserved` are left to the caller.
bool ReadDescribedFields(const TypeInfo& type, void* root, const ContentNode& map,
                         ReadContext& context, const std::vector<std::string_view>& reserved = {});
void CopyDescribedFields(const TypeInfo& type, void* to, const void* from,
                         const CopyContext& context);
std::string FormatDescribedFields(const TypeInfo& type, const void* root);

namespace detail {

std::string ReadableTypeName(const std::type_info& type);
/// "Lamp has Light, Glow" for an error about a missing component type.
std::string DescribeComponents(const SceneObject& object);
/// Null, a path resolved once the file is built, or `{template: path}` for a template's root.
/// `accept` takes the object (null for none) and returns an error text or "". `field` is the
/// reference being read, remembered when it names a template (see TemplateReferences).
bool ReadObjectReference(const ContentNode& node, ReadContext& context, const void* field,
                         std::function<std::string(SceneObject* target)> accept);

/// The reference fields that were authored as `{template: path}`, with the identity of the
/// template root they name (also for a reference to one of its components). A template may refer to
/// itself that way; copying re-points references into the copied tree, but such a one must keep the
/// template. Entries hold the target's identity, which is never reused, so an entry left by a
/// freed field cannot mislead a later field at the same address.
class TemplateReferences {
 public:
  static void Note(const void* field, std::uint64_t target);
  static void Forget(const void* field);
  static bool Is(const void* field, std::uint64_t target);
};
std::string FormatObjectReference(const SceneObject* target);
const char* NodeKindName(const ContentNode& node);

template <typename T>
std::string TypeNameOf() {
  const TypeInfo& info = TypeSlot<T>();
  return info.registered ? info.name : ReadableTypeName(typeid(T));
}

}  // namespace detail

#define VANTORR_DECLARE_CODEC(M)    \
  template <>                       \
  struct FieldCodecFor<M> {         \
    static const FieldCodec& Get(); \
  }

VANTORR_DECLARE_CODEC(bool);
VANTORR_DECLARE_CODEC(int);
VANTORR_DECLARE_CODEC(std::int64_t);
VANTORR_DECLARE_CODEC(std::uint32_t);
VANTORR_DECLARE_CODEC(float);
VANTORR_DECLARE_CODEC(double);
VANTORR_DECLARE_CODEC(std::string);
VANTORR_DECLARE_CODEC(glm::vec2);
VANTORR_DECLARE_CODEC(glm::vec3);
VANTORR_DECLARE_CODEC(glm::vec4);
VANTORR_DECLARE_CODEC(glm::quat);
VANTORR_DECLARE_CODEC(Color);
VANTORR_DECLARE_CODEC(Curve);
VANTORR_DECLARE_CODEC(Bounds);
VANTORR_DECLARE_CODEC(Rect);
VANTORR_DECLARE_CODEC(Ref<SceneObject>);
VANTORR_DECLARE_CODEC(Callbacks);

#undef VANTORR_DECLARE_CODEC

// --- enumerations -----------------------------------------------------------------------------

template <NamedEnum E>
class EnumCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return EnumTableOf<E>().type; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    const detail::EnumTable& table = EnumTableOf<E>();
    if (node.IsScalar())
      if (std::optional<E> parsed = ParseEnum<E>(node.scalar)) {
        *static_cast<E*>(value) = *parsed;
        return true;
      }
    if (!node.IsScalar()) {
      context.Error(node, fmt::format("expected a {} name, found {}", table.type,
                                      detail::NodeKindName(node)));
    } else {
      context.Error(node, fmt::format("unknown {} '{}'{}", table.type, node.scalar,
                                      DidYouMean(node.scalar, table.names)));
    }
    return false;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<E*>(to) = *static_cast<const E*>(from);
  }
  std::string Format(const void* value) const override {
    return std::string(EnumName(*static_cast<const E*>(value)));
  }
};

template <typename E>
  requires NamedEnum<E>
struct FieldCodecFor<E, void> {
  static const FieldCodec& Get() {
    static const EnumCodec<E> codec;
    return codec;
  }
};

// --- lists and optional values ----------------------------------------------------------------

template <typename M>
class ListCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "list<" + detail::CodecOf<M>().TypeName() + ">"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    if (!node.IsList()) {
      context.Error(node, fmt::format("expected a list, found {}", detail::NodeKindName(node)));
      return false;
    }
    auto& list = *static_cast<std::vector<M>*>(value);
    const FieldCodec& item = detail::CodecOf<M>();
    // Sized first and read in place: references inside the items are resolved later by address.
    list.clear();
    list.resize(node.items.size());
    bool ok = true;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
      if constexpr (std::is_same_v<M, bool>) {
        bool read = false;
        ok = item.Read(&read, node.items[i], context) && ok;
        list[i] = read;
      } else {
        ok = item.Read(&list[i], node.items[i], context) && ok;
      }
    }
    return ok;
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    auto& target = *static_cast<std::vector<M>*>(to);
    const auto& source = *static_cast<const std::vector<M>*>(from);
    if constexpr (std::is_same_v<M, bool>) {
      target = source;
    } else {
      const FieldCodec& item = detail::CodecOf<M>();
      target.clear();
      target.resize(source.size());
      for (std::size_t i = 0; i < source.size(); ++i) item.Copy(&target[i], &source[i], context);
    }
  }
  std::string Format(const void* value) const override {
    const auto& list = *static_cast<const std::vector<M>*>(value);
    const FieldCodec& item = detail::CodecOf<M>();
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) text += ", ";
      if constexpr (std::is_same_v<M, bool>) {
        text += list[i] ? "true" : "false";
      } else {
        text += item.Format(&list[i]);
      }
    }
    return text + "]";
  }
};

template <typename M>
struct FieldCodecFor<std::vector<M>, void> {
  static const FieldCodec& Get() {
    static const ListCodec<M> codec;
    return codec;
  }
};

template <typename M>
class OptionalCodec final : public FieldCodec {
 public:
  std::string TypeName() const override {
    return "optional<" + detail::CodecOf<M>().TypeName() + ">";
  }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    auto& optional = *static_cast<std::optional<M>*>(value);
    if (node.IsNull()) {
      optional.reset();
      return true;
    }
    // A record already present is read over, so that an override can change one of its fields.
    if (!optional) optional.emplace();
    return detail::CodecOf<M>().Read(&*optional, node, context);
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    auto& target = *static_cast<std::optional<M>*>(to);
    const auto& source = *static_cast<const std::optional<M>*>(from);
    if (!source) {
      target.reset();
      return;
    }
    if (!target) target.emplace();
    detail::CodecOf<M>().Copy(&*target, &*source, context);
  }
  std::string Format(const void* value) const override {
    const auto& optional = *static_cast<const std::optional<M>*>(value);
    return optional ? detail::CodecOf<M>().Format(&*optional) : "null";
  }
};

template <typename M>
struct FieldCodecFor<std::optional<M>, void> {
  static const FieldCodec& Get() {
    static const OptionalCodec<M> codec;
    return codec;
  }
};

// --- records ----------------------------------------------------------------------------------

/// Reads, copies and shows any described class field by field.
class DescribedCodec final : public FieldCodec {
 public:
  explicit DescribedCodec(const TypeInfo& (*type)()) : type_(type) {}
  std::string TypeName() const override;
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override;
  void Copy(void* to, const void* from, const CopyContext& context) const override;
  std::string Format(const void* value) const override;

 private:
  // Looked up on use: records describe themselves during static initialisation, in any order.
  const TypeInfo& (*type_)();
};

template <typename R>
concept DescribedRecord =
    std::is_class_v<R> && !std::is_base_of_v<Component, R> && !std::is_base_of_v<DataAsset, R> &&
    requires(Type<R>& type) { R::Describe(type); };

template <typename R>
  requires DescribedRecord<R>
struct FieldCodecFor<R, void> {
  static const FieldCodec& Get() {
    static const DescribedCodec codec(&TypeOf<R>);
    return codec;
  }
};

// --- references to components and interfaces -------------------------------------------------

template <typename T>
class ComponentRefCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "ref<" + detail::TypeNameOf<T>() + ">"; }
  // `{path: P, component: Name}` picks the component of that class where the object holds more
  // than one of the kind; a plain path takes the first.
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    auto* ref = static_cast<Ref<T>*>(value);
    const ContentNode* path = &node;
    std::string kind;
    if (node.IsMap() && node.Find("component")) {
      const ContentNode* named = node.Find("component");
      path = node.Find("path");
      if (!path || node.entries.size() != 2 || !named->IsScalar()) {
        context.Error(node, "expected {path: path, component: class}");
        return false;
      }
      kind = named->scalar;
    }
    return detail::ReadObjectReference(
        *path, context, ref, [ref, kind](SceneObject* target) -> std::string {
          if (!target) {
            ref->Reset();
            return {};
          }
          T* found = nullptr;
          for (T* candidate : target->GetComponents<T>()) {
            const auto* component = dynamic_cast<const Component*>(candidate);
            if (kind.empty() || (component && component->type().name == kind)) {
              found = candidate;
              break;
            }
          }
          if (!found)
            return fmt::format("{} has no {}: {}", target->name(),
                               kind.empty() ? detail::TypeNameOf<T>() : kind,
                               detail::DescribeComponents(*target));
          *ref = Ref<T>(found);
          return {};
        });
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    auto& target = *static_cast<Ref<T>*>(to);
    const auto& source = *static_cast<const Ref<T>*>(from);
    T* pointed = source.TryGet();
    Component* component = pointed ? dynamic_cast<Component*>(pointed) : nullptr;
    // Template references are noted by the object that holds the component.
    if (!component || detail::TemplateReferences::Is(from, component->object().id())) {
      if (component) detail::TemplateReferences::Note(to, component->object().id());
      target = source;
      return;
    }
    target = Ref<T>(dynamic_cast<T*>(context.Map(component)));
  }
  std::string Format(const void* value) const override {
    T* pointed = static_cast<const Ref<T>*>(value)->TryGet();
    Component* component = pointed ? dynamic_cast<Component*>(pointed) : nullptr;
    return detail::FormatObjectReference(component ? &component->object() : nullptr);
  }
};

template <typename T>
  requires(!std::is_same_v<T, SceneObject>)
struct FieldCodecFor<Ref<T>, void> {
  static const FieldCodec& Get() {
    static const ComponentRefCodec<T> codec;
    return codec;
  }
};

// --- assets -----------------------------------------------------------------------------------

namespace detail {
/// Loads an asset of a kind through the reading context; null after an error was reported.
std::shared_ptr<void> ReadAssetPath(const std::type_info& kind, const ContentNode& node,
                                    ReadContext& context, std::string& path);
}  // namespace detail

template <typename T>
class AssetCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "asset<" + detail::TypeNameOf<T>() + ">"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    auto& asset = *static_cast<Asset<T>*>(value);
    if (node.IsNull()) {
      asset = Asset<T>();
      return true;
    }
    std::string path;
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      std::shared_ptr<void> loaded = detail::ReadAssetPath(typeid(DataAsset), node, context, path);
      if (!loaded) return false;
      auto data = std::static_pointer_cast<DataAsset>(loaded);
      std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(data);
      if (!typed) {
        context.Error(node, DataAssets::WrongTypeMessage(*data, TypeOf<T>()));
        return false;
      }
      asset = Asset<T>(std::move(typed), std::move(path));
    } else {
      std::shared_ptr<void> loaded = detail::ReadAssetPath(typeid(T), node, context, path);
      if (!loaded) return false;
      asset = Asset<T>(std::static_pointer_cast<T>(loaded), std::move(path));
    }
    return true;
  }
  // Assets are shared, never copied.
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<Asset<T>*>(to) = *static_cast<const Asset<T>*>(from);
  }
  std::string Format(const void* value) const override {
    const auto& asset = *static_cast<const Asset<T>*>(value);
    return asset ? asset.path() : "null";
  }
};

template <typename T>
struct FieldCodecFor<Asset<T>, void> {
  static const FieldCodec& Get() {
    static const AssetCodec<T> codec;
    return codec;
  }
};

}  // namespace engine
