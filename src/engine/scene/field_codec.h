#pragma once

// How one C++ field type is read from content, copied into an instance and shown by the
// checker. `detail::CodecOf<M>()` picks the codec of a field's type; engine modules add codecs
// for their own types by specialising `FieldCodecFor<M>`.
//
// Provided here: bool, int, std::int64_t, float, double, std::string, enumerations described by
// ENUM_NAMES, glm vec2/vec3/vec4/quat (authored as Euler degrees), Color, Curve, Bounds, Rect,
// Ref<SceneObject> and Ref<component or interface> (a path from the holding object, or
// `{template: path}`), std::vector and std::optional of any of these, records (structs with a
// static Describe, registered with REGISTER_RECORD), Asset<T>, and Callbacks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/content_node.h"
#include "engine/scene/type.h"

namespace engine {

class SceneObject;
class Component;

/// What reading needs from the content loader.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  /// Reports an error at a node ("file:line: message"); reading goes on to find more.
  virtual void Error(const ContentNode& at, std::string message) = 0;
  /// The object whose component (or record inside one) is being read; null for data assets.
  virtual SceneObject* holder() = 0;
  /// Resolves a path from the holder once the whole file is built. `assign` gets the object
  /// and returns an error text, or an empty one when it took the object.
  virtual void ResolveObject(const ContentNode& path,
                             std::function<std::string(SceneObject* target)> assign) = 0;
  /// The root of a template, loaded (once) by path; null after reporting an error.
  virtual SceneObject* Template(const ContentNode& path) = 0;
  /// An asset of a registered kind, loaded (once) by path; null after reporting an error.
  virtual std::shared_ptr<void> Asset(const std::type_info& kind, const ContentNode& path) = 0;
};

/// What copying needs: where an object or component of the original tree went in the copy.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  /// The copy of an object inside the copied tree, or the object itself when it is outside.
  virtual SceneObject* Map(SceneObject* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

class FieldCodec {
 public:
  virtual ~FieldCodec() = default;
  /// As `vantorr-content types` shows it: "float", "list<string>", "LevelState", ...
  virtual std::string TypeName() const = 0;
  /// Sets `value` from `node`; on a bad node reports through `context` and returns false.
  virtual bool Read(void* value, const ContentNode& node, ReadContext& context) const = 0;
  /// `to` = `from`, with references into the copied tree re-pointed.
  virtual void Copy(void* to, const void* from, const CopyContext& context) const = 0;
  /// The value as content would write it, for the listing of defaults.
  virtual std::string Format(const void* value) const = 0;
};

/// Specialise to give a type its codec: `static const FieldCodec& Get();`.
template <typename M, typename Enable = void>
struct FieldCodecFor;

namespace detail {
template <typename M>
const FieldCodec& CodecOf() {
  return FieldCodecFor<M>::Get();
}
}  // namespace detail

}  // namespace engine

#include "engine/scene/field_codecs.h"
