#pragma once

// The local high-score tables.
//
// Only what the game's core needs is declared here so far.

#include <optional>

#include "engine/storage/nrbf_record.h"
#include "game/core/data/nrbf_codec.h"

namespace game {

class HighScoreData {};

template <>
struct NrbfCodec<HighScoreData> {
  static engine::nrbf::Value Write(const HighScoreData& data);
  static std::optional<HighScoreData> Read(const engine::nrbf::Value& root);
};

}  // namespace game
