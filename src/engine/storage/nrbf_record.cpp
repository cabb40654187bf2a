/*
 * Builds and queries the tagged Value that passes between the stream code and its callers. The
 * factories set a kind together with the field that belongs to it, and the accessors test the kind
 * before they touch that field, giving nullopt when it does not fit. ClassValue keeps its members
 * in a plain list, whose order is also the order in which they are written.
 */
#include "engine/storage/nrbf_record.h"

#include <cstdint>

namespace engine::nrbf {

// The data must hold the alternative that PrimitiveData lists for this type. Nothing checks it
// here; a mismatch surfaces later, when std::get throws std::bad_variant_access.
Value Value::Of(PrimitiveType type, PrimitiveData data) {
  Value value;
  value.kind = Kind::Primitive;
  value.primitive = type;
  value.data = std::move(data);
  return value;
}
Value Value::Bool(bool value) { return Of(PrimitiveType::Boolean, value); }
Value Value::Int32(std::int32_t value) {
  return Of(PrimitiveType::Int32, static_cast<std::int64_t>(value));
}
Value Value::Int64(std::int64_t value) { return Of(PrimitiveType::Int64, value); }
Value Value::Single(float value) { return Of(PrimitiveType::Single, value); }
Value Value::Double(double value) { return Of(PrimitiveType::Double, value); }
Value Value::Text(std::string text) {
  Value value;
  value.kind = Kind::String;
  value.text = std::move(text);
  return value;
}
Value Value::Of(std::shared_ptr<ClassValue> object) {
  Value value;
  if (!object) return value;
  value.kind = Kind::Class;
  value.object = std::move(object);
  return value;
}
Value Value::Of(std::shared_ptr<ArrayValue> array) {
  Value value;
  if (!array) return value;
  value.kind = Kind::Array;
  value.array = std::move(array);
  return value;
}

std::optional<std::int64_t> Value::AsInteger() const {
  if (kind != Kind::Primitive) return std::nullopt;
  switch (primitive) {
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Int64:
      return std::get<std::int64_t>(data);
    case PrimitiveType::UInt64: {
      const std::uint64_t value = std::get<std::uint64_t>(data);
      // 2^63 - 1 still fits the signed result, but 2^63 does not and gives nullopt.
      if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<std::int64_t>(value);
    }
    // Char and TimeSpan end up here too: they store an int64 but do not count as whole numbers.
    default:
      return std::nullopt;
  }
}

std::optional<double> Value::AsNumber() const {
  if (kind != Kind::Primitive) return std::nullopt;
  if (primitive == PrimitiveType::Single) return std::get<float>(data);
  if (primitive == PrimitiveType::Double) return std::get<double>(data);
  if (auto whole = AsInteger()) return static_cast<double>(*whole);
  return std::nullopt;
}

std::optional<bool> Value::AsBool() const {
  if (kind != Kind::Primitive || primitive != PrimitiveType::Boolean) return std::nullopt;
  return std::get<bool>(data);
}

std::optional<std::string> Value::AsText() const {
  if (kind != Kind::String) return std::nullopt;
  return text.str();
}

const Value* ClassValue::Find(std::string_view member) const {
  for (const Member& m : members)
    if (m.name == member) return &m.value;
  return nullptr;
}

ClassValue& ClassValue::Add(std::string member, TypeSpec type, Value value) {
  // Growing the list can move the members, so a pointer obtained from Find must not be kept across
  // this call.
  members.push_back(Member{std::move(member), std::move(type), std::move(value)});
  return *this;
}

}  // namespace engine::nrbf
