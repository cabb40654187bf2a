#pragma once

// Dropping the entries of a map whose key or value is a destroyed object, keeping the order of
// the rest: the shared-material cache purges itself this way.

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace game {

class DictionaryExtensions {
 public:
  DictionaryExtensions() = delete;

  template <typename Map>
  static void PurgeNull(Map& dictionary) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> kept;
    for (auto& [key, value] : dictionary)
      if (Present(key) && Present(value)) kept.emplace_back(key, std::move(value));
    dictionary.clear();
    for (auto& [key, value] : kept) dictionary.emplace(std::move(key), std::move(value));
  }

 private:
  template <typename T>
  static bool Present(const T& value) {
    if constexpr (requires { value.alive(); }) {
      return value.alive();
    } else if constexpr (std::is_pointer_v<T> || requires { value == nullptr; }) {
      return value != nullptr;
    } else {
      return true;
    }
  }
};

}  // namespace game
