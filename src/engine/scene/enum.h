#pragma once

// Enumerations are written by name in content. `ENUM_NAMES` goes right after an enumeration's
// declaration, in the same namespace, and lists its values once:
//
//   enum class Outcome { Completed, Failed, Timeout };
//   ENUM_NAMES(Outcome, Completed, Failed, Timeout);
//
// That gives the enumeration a field codec, `EnumName(value)` and `ParseEnum<Outcome>(text)`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

struct EnumTable {
  std::string type;
  std::vector<std::string> names;
  std::vector<std::int64_t> values;
};

// Splits the stringised value list ("A, B,\n C") into names, in the order of the values.
inline EnumTable MakeEnumTable(std::string_view type, std::string_view list,
                               std::vector<std::int64_t> values) {
  EnumTable table{std::string(type), {}, std::move(values)};
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
    table.names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return table;
}

}  // namespace detail

/// An enumeration that ENUM_NAMES has described.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E* tag) {
  { VantorrEnumTable(tag) } -> std::same_as<const detail::EnumTable&>;
};

template <NamedEnum E>
const detail::EnumTable& EnumTableOf() {
  return VantorrEnumTable(static_cast<E*>(nullptr));
}

/// The authored name of a value; empty for a value that has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
  const detail::EnumTable& table = EnumTableOf<E>();
  for (std::size_t i = 0; i < table.values.size(); ++i)
    if (table.values[i] == static_cast<std::int64_t>(value)) return table.names[i];
  return {};
}

/// The value of an authored name (exact, case included), or none.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const detail::EnumTable& table = EnumTableOf<E>();
  for (std::size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] == name) return static_cast<E>(table.values[i]);
  return std::nullopt;
}

}  // namespace engine

#define ENUM_NAMES(E, ...)                                                              \
  [[maybe_unused]] inline const ::engine::detail::EnumTable& VantorrEnumTable(E*) {     \
    static const ::engine::detail::EnumTable table = [] {                               \
      using enum E;                                                                     \
      std::vector<std::int64_t> values;                                                 \
      for (E value : {__VA_ARGS__}) values.push_back(static_cast<std::int64_t>(value)); \
      return ::engine::detail::MakeEnumTable(#E, #__VA_ARGS__, std::move(values));      \
    }();                                                                                \
    return table;                                                                       \
  }                                                                                     \
  static_assert(true)
