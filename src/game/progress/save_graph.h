#pragma once

// Builds and reads the pieces of the saved object graph that the player's records share: a
// class of the game's library, a generic list of strings or of game classes, and an
// enumeration. Reading is forgiving: a missing or mistyped member reads as its default, so an
// old or damaged file loses that member only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/nrbf_record.h"

namespace game {

class SaveGraph {
 public:
  /// The library that the game's saved classes are recorded in.
  static constexpr const char* kLibrary = "Vantorr";

  static std::shared_ptr<engine::nrbf::ClassValue> NewClass(std::string name);
  static engine::nrbf::TypeSpec ClassType(const std::string& name);
  static engine::nrbf::Value StringList(const std::vector<std::string>& items);
  /// An absent item is written as a null.
  static engine::nrbf::Value StringList(const std::vector<std::optional<std::string>>& items);
  static engine::nrbf::Value ClassList(const std::string& elementClass,
                                       const std::vector<engine::nrbf::Value>& items);
  static engine::nrbf::Value Enum(const std::string& name, std::int32_t value);
  static engine::nrbf::TypeSpec EnumType(const std::string& name) { return ClassType(name); }
  static engine::nrbf::TypeSpec ListType(const std::string& elementClass);
  static engine::nrbf::TypeSpec StringListType();

  // Reading; `object` may be null.
  static const engine::nrbf::ClassValue* ClassOf(const engine::nrbf::Value* value);
  static std::string Text(const engine::nrbf::ClassValue* object, const char* member);
  static std::int32_t Int(const engine::nrbf::ClassValue* object, const char* member);
  static float Float(const engine::nrbf::ClassValue* object, const char* member);
  static bool Bool(const engine::nrbf::ClassValue* object, const char* member);
  static std::int32_t EnumValue(const engine::nrbf::ClassValue* object, const char* member);
  /// The live elements of a generic list (its first `_size` items); empty when it is not one.
  static std::vector<const engine::nrbf::Value*> ListItems(const engine::nrbf::ClassValue* object,
                                                           const char* member);
};

}  // namespace game
