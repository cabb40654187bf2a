/*
 * Turns a record into a map from field name to value by walking the fields its type description
 * lists. ToDictionary hands the record to FieldsOf, which converts field by field: a nested record
 * goes back through FieldsOf, and anything else is formatted to text, parsed into a content node
 * and rebuilt as a value by FromNode. The type name travels down with each node and decides
 * whether a scalar becomes a number, a truth value or text. A field that fails is dropped while
 * its neighbours are kept.
 */
#include "game/core/data/dictionary_convertible.h"

#include <charconv>
#include <exception>

#include "engine/content/content_parser.h"
#include "engine/scene/content_node.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"

namespace game {

namespace {

DictionaryValue FromNode(const engine::ContentNode& node, std::string_view type);

// A scalar as the type of its field says: a number or truth value where the field holds one.
DictionaryValue FromScalar(const std::string& text, std::string_view type) {
  DictionaryValue out;
  if (type == "bool" && (text == "true" || text == "false")) {
    out.value = text == "true";
  } else if (type == "int" || type == "int64" || type == "uint32") {
    std::int64_t number = 0;
    // The whole text must be consumed for it to count as a number: "42" becomes 42, while "42x"
    // stops early and stays text, as does a value too large for 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) {
      out.value = number;
    } else {
      out.value = text;
    }
  } else if (type == "float" || type == "double") {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) {
      out.value = number;
    } else {
      out.value = text;
    }
  } else {
    out.value = text;
  }
  return out;
}

// Strips one layer of list, so "list<list<int>>" gives "list<int>" and the next level down gives
// "int". A type that is no list gives an empty name, which leaves scalars as text.
std::string_view ElementType(std::string_view type) {
  constexpr std::string_view kList = "list<";
  if (type.starts_with(kList) && type.ends_with('>'))
    return type.substr(kList.size(), type.size() - kList.size() - 1);
  return {};
}

DictionaryValue FromNode(const engine::ContentNode& node, std::string_view type) {
  DictionaryValue out;
  switch (node.kind) {
    // Null keeps the variant's first alternative, the empty state.
    case engine::ContentNode::Kind::Null:
      break;
    case engine::ContentNode::Kind::Scalar:
      return FromScalar(node.scalar, type);
    case engine::ContentNode::Kind::List: {
      DictionaryValue::List list;
      for (const engine::ContentNode& item : node.items)
        list.push_back(FromNode(item, ElementType(type)));
      out.value = std::move(list);
      break;
    }
    case engine::ContentNode::Kind::Map: {
      // A record inside a list: its fields by name, typed where its description says.
      const engine::TypeInfo* record = engine::TypeInfo::Find(type);
      DictionaryValue::Map map;
      for (const auto& [key, value] : node.entries) {
        const engine::FieldInfo* field = record ? record->FindField(key) : nullptr;
        // The name passed here is a temporary string that lives until the call returns, so the
        // view is valid throughout the recursion but must not be stored. An unknown key gets an
        // empty type and its scalar stays text.
        map[key] = FromNode(value, field ? field->codec->TypeName() : std::string());
      }
      out.value = std::move(map);
      break;
    }
  }
  return out;
}

DictionaryValue::Map FieldsOf(const engine::TypeInfo& type, const void* record);

DictionaryValue Convert(const engine::FieldInfo& field, void* address) {
  const std::string type = field.codec->TypeName();
  // Only types of kind Record recurse by address; a described type of another kind takes the text
  // route below.
  if (const engine::TypeInfo* nested = engine::TypeInfo::Find(type);
      nested && nested->kind == engine::TypeInfo::Kind::Record) {
    DictionaryValue out;
    out.value = FieldsOf(*nested, address);
    return out;
  }
  const std::string text = field.codec->Format(address);
  std::string error;
  std::optional<engine::ContentNode> node = engine::ContentParser::Parse(text, field.name, error);
  // Caught in FieldsOf, which logs the message and leaves this field out.
  if (!node) throw std::runtime_error(error);
  return FromNode(*node, type);
}

DictionaryValue::Map FieldsOf(const engine::TypeInfo& type, const void* record) {
  DictionaryValue::Map fields;
  for (const engine::TypeInfo::FieldRef& ref : type.AllFields()) {
    const engine::FieldInfo& field = *ref.field;
    try {
      void* address = ref.Address(const_cast<void*>(record));
      engine::log::Info("Processing field: {}, Type: {}, Value: {}", field.name,
                        field.codec->TypeName(), field.codec->Format(address));
      // A failure inside a nested record is caught by the inner FieldsOf, so the outer field is
      // still stored, short of the failed member.
      fields[field.name] = Convert(field, address);
    } catch (const std::exception& exception) {
      engine::log::Error("Exception processing field {} of type {}: {}", field.name, type.name,
                         exception.what());
    }
  }
  return fields;
}

}  // namespace

DictionaryValue::Map DictionaryConvertible::ToDictionary() const {
  DictionaryValue::Map fields;
  try {
    fields = FieldsOf(RecordType(), RecordAddress());
  } catch (const std::exception& exception) {
    engine::log::Error("Exception in ToDictionary: {}", exception.what());
  }
  if (fields.empty()) {
    std::string name = "an undescribed record";
    try {
      // RecordType may be the very call that failed above, so it is guarded again and the
      // placeholder name stands if it throws.
      name = RecordType().name;
    } catch (const std::exception&) {
    }
    engine::log::Warning("ToDictionary generated an empty dictionary for type: {}", name);
  }
  return fields;
}

}  // namespace game
