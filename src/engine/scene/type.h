#pragma once

// A component, plain record or data asset describes its fields and operations once, in a
// static `Describe(Type<T>&)`. That one description serves loading from content, copying when a
// template is instantiated, calling operations by name, and the content checker's listing.
//
//   void Beacon::Describe(Type<Beacon>& type) {
//     type.Field("lamp", &Beacon::lamp).Field("period", &Beacon::period)
//         .Operation("SwitchOff", &Beacon::SwitchOff);
//   }
//   REGISTER_COMPONENT(Beacon, Component);
//
// A field's type needs a `FieldCodec` (field_codec.h): numbers, texts, enumerations, vectors,
// colours, references, lists, records, assets and more are provided.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/value.h"

namespace engine {

class Component;
class ContentNode;
class FieldCodec;
class ReadContext;
class CopyContext;

/// Handlers that cost a call every tick; a component type is only listed for those it overrides.
enum HandlerBits : unsigned {
  kHandlesUpdate = 1u << 0,
  kHandlesLateUpdate = 1u << 1,
  kHandlesPhysicsStep = 1u << 2,
  kHandlesEveryTick = kHandlesUpdate | kHandlesLateUpdate | kHandlesPhysicsStep,
  /// Not per tick, but told apart so that "Start" and "OnDestroy" sent by name count receivers.
  kDefinesStart = 1u << 3,
  kDefinesOnDestroy = 1u << 4,
  kHandlesAll = kHandlesEveryTick | kDefinesStart | kDefinesOnDestroy,
};

struct FieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  /// The address of the field inside an instance (a component, record or data asset).
  std::function<void*(void* instance)> address;
  std::string note;  ///< Unit or meaning, for `vantorr-content types`.
};

struct OperationInfo {
  std::string name;
  /// "", "bool", "int", "float", "string" or "object".
  std::string parameter;
  std::function<void(void* instance, const Value& argument)> call;
};

/// What is known of one described class at run time.
class TypeInfo {
 public:
  enum class Kind { Component, Record, DataAsset };

  std::string name;
  Kind kind = Kind::Component;
  const TypeInfo* base = nullptr;
  bool abstract = false;
  unsigned handlers = kHandlesAll;
  /// Makes a default instance; null for abstract types. Components and data assets only.
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::shared_ptr<void>()> createInstance;
  /// From `Component*` (or the instance pointer for records and assets) to this type's own
  /// instance pointer, the one that field addresses expect.
  std::function<void*(void* instance)> self;
  std::vector<FieldInfo> fields;  ///< This type's own, without its base's.
  std::vector<OperationInfo> operations;

  bool registered = false;
  /// A dense number for this class among those that look-ups by class have met, given on the
  /// first look-up; none yet while it is ~0u (see `SceneObject::GetComponent`).
  mutable std::uint32_t castSlot = ~0u;

  bool IsA(const TypeInfo& other) const;
  /// Searches this type and then its bases.
  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
  /// A field together with the type that declared it, which knows how to reach it.
  struct FieldRef {
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = nullptr;
    void* Address(void* root) const { return field->address(owner->self(root)); }
    explicit operator bool() const { return field != nullptr; }
  };
  /// Every field, the base's first.
  std::vector<FieldRef> AllFields() const;
  FieldRef FindFieldRef(std::string_view field) const;
  /// Calls the operation on `root` (a `Component*` for components); false if there is none.
  bool Call(void* root, std::string_view operation, const Value& argument) const;

  static const TypeInfo* Find(std::string_view name);
  /// Every registered type, sorted by name.
  static std::vector<const TypeInfo*> All();
  /// The registered type with the nearest name, for error messages.
  static std::string Nearest(std::string_view name, Kind kind);
};

namespace detail {
void RegisterType(TypeInfo& type);
// One description per class, made on first use so that registration order does not matter.
template <typename T>
TypeInfo& TypeSlot() {
  static TypeInfo info;
  return info;
}
template <typename M>
const FieldCodec& CodecOf();
}  // namespace detail

/// The registered description of T; throws if T was never registered.
template <typename T>
const TypeInfo& TypeOf();

/// The builder handed to `T::Describe`.
template <typename T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <typename M, typename C>
  Type& Field(std::string name, M C::*member, std::string note = {}) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{
        std::move(name), &detail::CodecOf<M>(),
        [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); },
        std::move(note)});
    return *this;
  }

  template <typename C>
  Type& Operation(std::string name, void (C::*operation)()) {
    info_.operations.push_back(OperationInfo{
        std::move(name), "",
        [operation](void* instance, const Value&) { (static_cast<T*>(instance)->*operation)(); }});
    return *this;
  }
  template <typename C, typename A>
  Type& Operation(std::string name, void (C::*operation)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.operations.push_back(OperationInfo{
        std::move(name), ParameterName<Arg>(), [operation](void* instance, const Value& argument) {
          (static_cast<T*>(instance)->*operation)(argument.none() ? Arg{} : argument.As<Arg>());
        }});
    return *this;
  }
  /// An operation written as a function, for overloads and adapters.
  Type& Operation(std::string name, std::string parameter,
                  std::function<void(T&, const Value&)> call) {
    info_.operations.push_back(
        OperationInfo{std::move(name), std::move(parameter),
                      [call = std::move(call)](void* instance, const Value& argument) {
                        call(*static_cast<T*>(instance), argument);
                      }});
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  template <typename A>
  static const char* ParameterName() {
    if constexpr (std::is_same_v<A, bool>)
      return "bool";
    else if constexpr (std::is_same_v<A, int>)
      return "int";
    else if constexpr (std::is_same_v<A, float>)
      return "float";
    else if constexpr (std::is_same_v<A, std::string>)
      return "string";
    else
      return "object";
  }

  TypeInfo& info_;
};

[[noreturn]] void ThrowUnregisteredType(const char* name);

template <typename T>
const TypeInfo& TypeOf() {
  const TypeInfo& info = detail::TypeSlot<T>();
  if (!info.registered) ThrowUnregisteredType(typeid(T).name());
  return info;
}

}  // namespace engine
