#pragma once

// The names of a registry keyed by name (vehicles, input devices), in its order.

#include <string>
#include <vector>

namespace game {

template <typename Map>
std::vector<std::string> RegistryNames(const Map& registry) {
  std::vector<std::string> names;
  names.reserve(registry.size());
  for (const auto& [name, entry] : registry) names.push_back(name);
  return names;
}

}  // namespace game
