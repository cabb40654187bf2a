#pragma once

// The argument of an operation called by name: none, a bool, a whole number, a number, a text
// or an object. Content binds operations with at most one argument (a button's click list, an
// animation event), and game code sends the same names.

#include <string>
#include <variant>

#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

  Value() = default;
  Value(bool value) : storage_(value) {}
  Value(int value) : storage_(value) {}
  Value(float value) : storage_(value) {}
  Value(double value) : storage_(static_cast<float>(value)) {}
  Value(std::string value) : storage_(std::move(value)) {}
  Value(const char* value) : storage_(std::string(value)) {}
  Value(Ref<SceneObject> value) : storage_(std::move(value)) {}

  bool none() const { return std::holds_alternative<std::monostate>(storage_); }
  const Storage& storage() const { return storage_; }

  /// The value as the given type; numbers convert between whole and not, anything else throws
  /// `std::invalid_argument` naming both types.
  template <typename T>
  T As() const;

  /// "none", "bool", "int", "float", "string" or "object".
  const char* TypeName() const;

 private:
  Storage storage_;
};

template <>
bool Value::As<bool>() const;
template <>
int Value::As<int>() const;
template <>
float Value::As<float>() const;
template <>
std::string Value::As<std::string>() const;
template <>
Ref<SceneObject> Value::As<Ref<SceneObject>>() const;

}  // namespace engine
