#pragma once

// The catalogue of the game's levels, in the order that is the level index everywhere: the player
// record keeps one level record per entry in the same order.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data_asset.h"
#include "game/core/levels/level_definition.h"

namespace game {

class LevelStackObject : public engine::DataAsset {
 public:
  std::vector<LevelDefinition> levels;

  /// The first level with that id; throws `std::out_of_range` for an id not in the list.
  const LevelDefinition& GetLevelDefinition(std::string_view id) const;
  /// -1 when there is none.
  int GetLevelIndex(std::string_view id) const;
  int GetNextLevelIndex(std::string_view id) const;
  /// The prerequisite chain, nearest first; a chain that comes back on itself ends there.
  std::vector<std::string> GetPrequisiteLevelIDs(std::string_view levelID) const;
  std::vector<const LevelDefinition*> GetPrequisiteLevelDefinitions(std::string_view levelID) const;
  /// Applies "<id>_ALLOW_ADS" and "<id>_AD_TYPE" from `lookup` (the remote settings).
  void UpdateWithRemoteSettings(const std::function<std::string(const std::string& key)>& lookup);

  static void Describe(engine::Type<LevelStackObject>& type);
};

}  // namespace game
