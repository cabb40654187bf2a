#pragma once

// The in-memory form of a binary record stream in a published object-graph format: classes with
// named, typed members, strings, primitives and arrays. The save files use this format so that
// other tools that speak it can read and write them. `ReadNrbf` turns bytes into these values and
// `WriteNrbf` turns them back; neither knows the game's classes.
//
// An enumeration is a class whose one member is "value__"; a generic list is a class with
// "_items" (an array whose length is the capacity), "_size" and "_version".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/shared_text.h"

namespace engine::nrbf {

/// The primitive kinds, numbered as in the stream.
enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,  ///< Kept as its text.
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,  ///< 100 ns ticks.
  DateTime = 13,  ///< The raw 64 bits: ticks and kind.
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

/// How a member or array element is typed, numbered as in the stream.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,  ///< Anything: a boxed primitive, a string, a class or an array.
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

/// A member's or an element's declared type.
struct TypeSpec {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  ///< For Primitive and PrimitiveArray.
  SharedText className;                           ///< For SystemClass and Class.
  SharedText library;                             ///< For Class.

  static TypeSpec Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static TypeSpec String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static TypeSpec AnyObject() { return {}; }
  /// A class of a library; an empty library means a system class.
  static TypeSpec Class(SharedText name, SharedText library) {
    const BinaryType binary = library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    return {binary, PrimitiveType::None, std::move(name), std::move(library)};
  }
  static TypeSpec ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
  static TypeSpec StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
  static TypeSpec ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
};

struct ClassValue;
struct ArrayValue;

/// A primitive's value: bool; int64 for signed kinds, Byte, UInt16, UInt32, Char (a code point)
/// and TimeSpan; uint64 for UInt64 and DateTime; float; double; the text of a Decimal.
using PrimitiveData = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string>;

struct Value {
  enum class Kind { Null, Primitive, String, Class, Array };

  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  PrimitiveData data;
  SharedText text;  ///< For String; shared by every reference to the one string.
  std::shared_ptr<ClassValue> object;
  std::shared_ptr<ArrayValue> array;

  static Value Null() { return {}; }
  static Value Bool(bool value);
  static Value Int32(std::int32_t value);
  static Value Int64(std::int64_t value);
  static Value Single(float value);
  static Value Double(double value);
  static Value Of(PrimitiveType type, PrimitiveData data);
  static Value Text(std::string text);
  /// A null pointer gives a null value.
  static Value Of(std::shared_ptr<ClassValue> object);
  static Value Of(std::shared_ptr<ArrayValue> array);

  bool IsNull() const { return kind == Kind::Null; }
  /// Whole-number primitives of any width; nullopt for anything else.
  std::optional<std::int64_t> AsInteger() const;
  /// Single, Double or a whole number; nullopt for anything else.
  std::optional<double> AsNumber() const;
  std::optional<bool> AsBool() const;
  /// A String value; nullopt for null or anything else.
  std::optional<std::string> AsText() const;
};

// Names are shared: every object read from one class description points at the same text.
struct Member {
  SharedText name;
  TypeSpec type;
  Value value;
};

struct ClassValue {
  SharedText name;     ///< The full class name, such as "Game.LevelData".
  SharedText library;  ///< Empty for the system library.
  std::vector<Member> members;

  /// The first member of that name, or null.
  const Value* Find(std::string_view member) const;
  ClassValue& Add(std::string member, TypeSpec type, Value value);
};

struct ArrayValue {
  TypeSpec element;
  std::vector<std::int32_t> lengths;  ///< One per rank; empty means one rank of the element count.
  std::vector<Value> elements;        ///< In row order.
};

}  // namespace engine::nrbf
