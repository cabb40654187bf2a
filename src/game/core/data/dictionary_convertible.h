#pragma once

// A saved or reported record that can turn itself into a dictionary from field name to value:
// numbers, truth values and texts as they are, lists as lists, records inside it as dictionaries
// of their own, anything else as the text content would write for it. The fields are those the
// record's class describes (REGISTER_RECORD). Turning a dictionary back into a record is not
// offered. No record of the game derives from it today; reports and tools may.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class TypeInfo;
}

namespace game {

struct DictionaryValue {
  using List = std::vector<DictionaryValue>;
  using Map = std::map<std::string, DictionaryValue>;
  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;

  bool operator==(const DictionaryValue& other) const = default;
};

class DictionaryConvertible {
 public:
  virtual ~DictionaryConvertible() = default;

  /// Every described field of the record by name. A field that cannot be read is logged and
  /// left out; an empty result is logged as a warning naming the type.
  virtual DictionaryValue::Map ToDictionary() const;

  /// Not offered: throws `std::logic_error`.
  template <typename T>
  static T FromDictionary(const DictionaryValue::Map&) {
    throw std::logic_error("FromDictionary is not implemented");
  }

 protected:
  /// The description of the record's own class, and the record as that class sees it.
  virtual const engine::TypeInfo& RecordType() const = 0;
  virtual const void* RecordAddress() const = 0;
};

/// The usual way to make a record convertible: `struct Report :
/// DictionaryConvertibleRecord<Report>`.
template <typename T>
class DictionaryConvertibleRecord : public DictionaryConvertible {
 protected:
  const engine::TypeInfo& RecordType() const override;
  const void* RecordAddress() const override { return static_cast<const T*>(this); }
};

}  // namespace game

#include "engine/scene/type.h"

template <typename T>
const engine::TypeInfo& game::DictionaryConvertibleRecord<T>::RecordType() const {
  return engine::TypeOf<T>();
}
