#pragma once

// Lists made from loosely typed arrays: the values that a message or a stored graph carries as
// "anything", turned into a typed list with the empty ones left out.

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace game {

class ArrayExtensions {
 public:
  ArrayExtensions() = delete;

  /// The elements that hold a value, each as a T; an element of another type throws
  /// `std::bad_any_cast`.
  template <typename T>
  static std::vector<T> ToList(std::span<const std::any> items) {
    std::vector<T> list;
    for (const std::any& item : items)
      if (item.has_value()) list.push_back(std::any_cast<const T&>(item));
    return list;
  }

  /// `mapFunction` applied to every element, the results that are there kept; empty without a
  /// function.
  template <typename T>
  static std::vector<T> ToList(
      std::span<const std::any> items,
      const std::function<std::optional<T>(const std::any&)>& mapFunction) {
    std::vector<T> list;
    if (!mapFunction) return list;
    for (const std::any& item : items)
      if (std::optional<T> mapped = mapFunction(item)) list.push_back(std::move(*mapped));
    return list;
  }
};

}  // namespace game
