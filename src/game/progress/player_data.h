#pragma once

// The saved player record: progress through the levels, settings and statistics.
//
// Only what the game's core reads is declared here so far.

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf_record.h"
#include "game/core/data/nrbf_codec.h"
#include "game/progress/level_record.h"

namespace game {

class PlayerData {
 public:
  std::string playerID;
  std::vector<LevelRecord> levelRecords;

  bool HasLevelBeenPlayed(std::string_view levelID) const;
  /// Some level record holds a score record that reports errors.
  bool HasErrors() const;
  void FixErrors();
};

template <>
struct NrbfCodec<PlayerData> {
  static engine::nrbf::Value Write(const PlayerData& data);
  static std::optional<PlayerData> Read(const engine::nrbf::Value& root);
};

}  // namespace game
