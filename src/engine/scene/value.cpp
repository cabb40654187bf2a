/*
 * Converts the argument of an operation called by name to the type the operation wants. The
 * variant is asked for the exact type first; int and float then stand in for each other, and every
 * other mismatch throws.
 */
#include "engine/scene/value.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {
[[noreturn]] void WrongType(const Value& value, const char* wanted) {
  throw std::invalid_argument(
      fmt::format("an operation that takes {} was given {}", wanted, value.TypeName()));
}
}  // namespace

const char* Value::TypeName() const {
  static constexpr const char* kNames[] = {"none", "bool", "int", "float", "string", "object"};
  // The names follow the order of the alternatives in Storage; reordering one without the other
  // mislabels values.
  return kNames[storage_.index()];
}

template <>
bool Value::As<bool>() const {
  if (auto* b = std::get_if<bool>(&storage_)) return *b;
  WrongType(*this, "bool");
}

template <>
int Value::As<int>() const {
  if (auto* i = std::get_if<int>(&storage_)) return *i;
  // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&storage_)) return static_cast<int>(*f);
  WrongType(*this, "int");
}

template <>
float Value::As<float>() const {
  if (auto* f = std::get_if<float>(&storage_)) return *f;
  // Whole numbers beyond 2^24 may be rounded, as a float cannot hold them all.
  if (auto* i = std::get_if<int>(&storage_)) return static_cast<float>(*i);
  WrongType(*this, "float");
}

template <>
std::string Value::As<std::string>() const {
  if (auto* s = std::get_if<std::string>(&storage_)) return *s;
  WrongType(*this, "string");
}

template <>
Ref<SceneObject> Value::As<Ref<SceneObject>>() const {
  if (auto* o = std::get_if<Ref<SceneObject>>(&storage_)) return *o;
  WrongType(*this, "object");
}

}  // namespace engine
