/*
 * Builds the nested values that saved records are made of, and reads them back without failing on
 * a gap. When writing, both kinds of list go through one helper that wraps an array in a small
 * class, and its name is spelt from the same prefix as the declared list types, so the two agree.
 * When reading, a member is looked up by name and converted, and zero, false or empty text stands
 * in when either step gives nothing. No state is kept between calls.
 */
#include "game/progress/save_graph.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::nrbf::ArrayValue;
using engine::nrbf::ClassValue;
using engine::nrbf::PrimitiveType;
using engine::nrbf::TypeSpec;
using engine::nrbf::Value;

namespace {

// Left open on purpose: the element name and a closing "]]" are appended, so "System.String" gives
// "System.Collections.Generic.List`1[[System.String]]". `ListShell` and `ListType` have to close
// it in the same way.
constexpr const char* kListPrefix = "System.Collections.Generic.List`1[[";

// Lays a list out as its array, its count and a version that starts equal to the count, so three
// items give `_size` 3 and `_version` 3. `ListItems` looks up `_items` and `_size` by these exact
// names.
std::shared_ptr<ClassValue> ListShell(const std::string& elementName, Value items,
                                      TypeSpec itemsType, std::int32_t size) {
  auto list = std::make_shared<ClassValue>();
  list->name = std::string(kListPrefix) + elementName + "]]";
  list->Add("_items", std::move(itemsType), std::move(items))
      .Add("_size", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(size))
      .Add("_version", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(size));
  return list;
}

}  // namespace

std::shared_ptr<ClassValue> SaveGraph::NewClass(std::string name) {
  auto object = std::make_shared<ClassValue>();
  object->name = std::move(name);
  object->library = kLibrary;
  return object;
}

TypeSpec SaveGraph::ClassType(const std::string& name) { return TypeSpec::Class(name, kLibrary); }

TypeSpec SaveGraph::ListType(const std::string& elementClass) {
  return TypeSpec::Class(std::string(kListPrefix) + elementClass + "]]", "");
}

TypeSpec SaveGraph::StringListType() { return ListType("System.String"); }

Value SaveGraph::StringList(const std::vector<std::string>& items) {
  auto array = std::make_shared<ArrayValue>();
  array->element = TypeSpec::String();
  for (const std::string& item : items) array->elements.push_back(Value::Text(item));
  return Value::Of(ListShell("System.String", Value::Of(array), TypeSpec::StringArray(),
                             static_cast<std::int32_t>(items.size())));
}

// An absent item still takes a slot and counts in `_size`, so the others keep their positions:
// "a", absent, "b" is written with size 3.
Value SaveGraph::StringList(const std::vector<std::optional<std::string>>& items) {
  auto array = std::make_shared<ArrayValue>();
  array->element = TypeSpec::String();
  for (const std::optional<std::string>& item : items)
    array->elements.push_back(item ? Value::Text(*item) : Value::Null());
  return Value::Of(ListShell("System.String", Value::Of(array), TypeSpec::StringArray(),
                             static_cast<std::int32_t>(items.size())));
}

// The values are taken as given, so the caller must pass objects of `elementClass`. The array's
// own type is the class name with "[]" added.
Value SaveGraph::ClassList(const std::string& elementClass, const std::vector<Value>& items) {
  auto array = std::make_shared<ArrayValue>();
  array->element = ClassType(elementClass);
  array->elements = items;
  return Value::Of(ListShell(elementClass, Value::Of(array), ClassType(elementClass + "[]"),
                             static_cast<std::int32_t>(items.size())));
}

// Wraps the number in a class whose one member, `value__`, is what `EnumValue` reads back.
Value SaveGraph::Enum(const std::string& name, std::int32_t value) {
  auto object = NewClass(name);
  object->Add("value__", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(value));
  return Value::Of(object);
}

const ClassValue* SaveGraph::ClassOf(const Value* value) {
  return value && value->kind == Value::Kind::Class ? value->object.get() : nullptr;
}

std::string SaveGraph::Text(const ClassValue* object, const char* member) {
  const Value* value = object ? object->Find(member) : nullptr;
  return value ? value->AsText().value_or(std::string()) : std::string();
}

// A result of 0 may mean a stored 0, an absent member or one that is not an integer; callers
// cannot tell these apart.
std::int32_t SaveGraph::Int(const ClassValue* object, const char* member) {
  const Value* value = object ? object->Find(member) : nullptr;
  return value ? static_cast<std::int32_t>(value->AsInteger().value_or(0)) : 0;
}

float SaveGraph::Float(const ClassValue* object, const char* member) {
  const Value* value = object ? object->Find(member) : nullptr;
  return value ? static_cast<float>(value->AsNumber().value_or(0.0)) : 0.0f;
}

bool SaveGraph::Bool(const ClassValue* object, const char* member) {
  const Value* value = object ? object->Find(member) : nullptr;
  return value && value->AsBool().value_or(false);
}

// Accepts both shapes of an enumeration: the class that `Enum` writes, and a bare integer.
std::int32_t SaveGraph::EnumValue(const ClassValue* object, const char* member) {
  const Value* value = object ? object->Find(member) : nullptr;
  if (!value) return 0;
  if (const ClassValue* boxed = ClassOf(value)) return Int(boxed, "value__");
  return static_cast<std::int32_t>(value->AsInteger().value_or(0));
}

std::vector<const Value*> SaveGraph::ListItems(const ClassValue* object, const char* member) {
  std::vector<const Value*> out;
  const ClassValue* list = object ? ClassOf(object->Find(member)) : nullptr;
  if (!list) return out;
  const Value* items = list->Find("_items");
  if (!items || items->kind != Value::Kind::Array || !items->array) return out;
  // Trusts neither number alone: `_size` 2 over 4 elements gives 2, 5 over 3 gives 3, and -1 gives
  // 0. The negative has to be raised to 0 before the cast, because as an unsigned size it would
  // turn huge and let the whole array through.
  const std::size_t size = std::min(static_cast<std::size_t>(std::max(0, Int(list, "_size"))),
                                    items->array->elements.size());
  // These pointers lead into the graph's own array, so they hold only while that array lives and
  // is not resized.
  for (std::size_t i = 0; i < size; ++i) out.push_back(&items->array->elements[i]);
  return out;
}

}  // namespace game
