/*
 * Looks a quality level up by name in a constant table built on first use, with a logged fallback.
 */
#include "game/core/config/quality_level_definitions.h"

#include <map>
#include <string>

#include "engine/storage/log.h"

namespace game {
namespace {

const std::map<std::string, QualityLevelDefinition, std::less<>>& Definitions() {
  // The transparent std::less<> lets find take a string_view without making a string.
  static const std::map<std::string, QualityLevelDefinition, std::less<>> definitions = {
      {"max", {"max", 10, 10, 10, 1000}},
      {"min", {"min", 0, 0, 0, 200}},
  };
  return definitions;
}

}  // namespace

const QualityLevelDefinition& QualityLevelDefinitions::GetDefinition(std::string_view name) {
  auto found = Definitions().find(name);
  if (found != Definitions().end()) return found->second;
  engine::log::Error("QualityLevelDefinitions, no quality level is defined for (will use min): {}",
                     name);
  // Not checked against end(), so the "min" entry must stay in the table.
  return Definitions().find("min")->second;
}

}  // namespace game
