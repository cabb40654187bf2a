#pragma once

// Taking the last or a random element of a list (the loading screen's random tip).

#include <stdexcept>
#include <vector>

#include "engine/scene/world.h"

namespace game {

class ListExtensions {
 public:
  ListExtensions() = delete;

  template <typename T>
  static T PopLast(std::vector<T>& list) {
    if (list.empty()) throw std::logic_error("PopLast of an empty list");
    T last = std::move(list.back());
    list.pop_back();
    return last;
  }
  /// A list of one gives it without drawing a number.
  template <typename T>
  static const T& Random(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
    const int count = static_cast<int>(list.size());
    const int index = count > 1 ? engine::World::Get().random().Range(0, count) : 0;
    return list[static_cast<std::size_t>(index)];
  }
  template <typename T>
  static T RandomOrDefault(const std::vector<T>& list) {
    return list.empty() ? T{} : Random(list);
  }
};

}  // namespace game
