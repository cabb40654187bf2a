#pragma once

// The leaderboard tables kept on the device: the global table and the friends table, each with
// its entries and the local player's rank. It is the content of "HighScoreData.dat"; member
// names are the save format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/nrbf_record.h"
#include "game/core/data/nrbf_codec.h"

namespace game {

struct HighScoreEntry {
  std::string playerID;
  std::string playerName;
  int rank = 0;
  std::int64_t playerScore = 0;

  /// "rank - Id: id - Name: name - Score : score".
  std::string ToString() const;
};

struct HighScoretable {
  std::string name;
  std::vector<HighScoreEntry> entries;
  int localUserRank = 0;

  int Size() const { return static_cast<int>(entries.size()); }
};

class HighScoreData {
 public:
  HighScoretable friends;
  HighScoretable global;

  void Clear() {
    friends.entries.clear();
    global.entries.clear();
  }
};

template <>
struct NrbfCodec<HighScoreData> {
  static engine::nrbf::Value Write(const HighScoreData& data);
  static std::optional<HighScoreData> Read(const engine::nrbf::Value& root);
};

}  // namespace game
