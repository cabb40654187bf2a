/*
 * Keeps the marked type names in one function-local set, so registrars can fill it during static
 * initialization in any order.
 */
#include "engine/content/code_added_types.h"

#include <set>

namespace engine {

namespace {
std::set<std::string, std::less<>>& Names() {
  static std::set<std::string, std::less<>> names;
  return names;
}
}  // namespace

void CodeAddedTypes::Add(std::string typeName) { Names().insert(std::move(typeName)); }

bool CodeAddedTypes::Contains(std::string_view typeName) { return Names().contains(typeName); }

}  // namespace engine
