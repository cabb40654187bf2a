/*
 * Holds a fixed-length table of score records, filled from built-in entries at creation. An update
 * takes three steps in order: GetRank finds the place, InsertScore shifts the rest down and drops
 * the last, and _lowestScore is then read again from the new last entry for the admission check.
 */
#include "game/progress/game_stats_manager.h"

#include <array>
#include <utility>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

namespace {

constexpr std::array<std::pair<const char*, int>, 10> kBuiltInEntries = {{
    {"Skua", 10},
    {"Puffin", 9},
    {"Fulmar", 8},
    {"Tern", 7},
    {"Guillemot", 6},
    {"Eider", 5},
    {"Kittiwake", 4},
    {"Gannet", 3},
    {"Razorbill", 5},
    {"Albatross", 25},
}};

}  // namespace

void GameStatsManager::Describe(engine::Type<GameStatsManager>& type) {
  type.Field("debug", &GameStatsManager::debug);
}
REGISTER_COMPONENT(GameStatsManager, SubsystemBehaviour);

void GameStatsManager::OnCreate() { LoadDefaultHighScoreData(); }

void GameStatsManager::LoadDefaultHighScoreData() {
  m_localScoreRecords.clear();
  for (const auto& [nickname, score] : kBuiltInEntries) {
    ScoreRecord record;
    record.playerName = nickname;
    record.score = score;
    m_localScoreRecords.push_back(std::move(record));
  }
  // Calling back() needs a non-empty table, which the ten built-in entries ensure; the value here
  // is 25.
  _lowestScore = m_localScoreRecords.back().score;
}

bool GameStatsManager::CheckIfWeHaveANewHighScore(const ScoreRecord& newScore) const {
  return newScore.score >= _lowestScore;
}

int GameStatsManager::GetRank(const ScoreRecord& newScore) const {
  for (std::size_t i = 0; i < m_localScoreRecords.size(); ++i) {
    if (ScoreRecord::CompareByQuality(newScore, m_localScoreRecords[i]) == 1) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

void GameStatsManager::InsertScore(int rank, const ScoreRecord& newScore) {
  // Rank 0, GetRank's answer when no entry is lower, ends here and leaves the table unchanged.
  if (rank < 1 || rank > static_cast<int>(m_localScoreRecords.size())) return;
  // Rank 10 of ten goes in at index 9; the old tenth becomes the eleventh and is popped, so the
  // length stays ten.
  m_localScoreRecords.insert(m_localScoreRecords.begin() + (rank - 1), newScore);
  m_localScoreRecords.pop_back();
}

void GameStatsManager::UpdateHighScoreTable(const ScoreRecord& newScore) {
  const int rank = GetRank(newScore);
  engine::log::Info("New Rank : {}", rank);
  InsertScore(rank, newScore);
  if (!m_localScoreRecords.empty()) _lowestScore = m_localScoreRecords.back().score;
}

}  // namespace game
