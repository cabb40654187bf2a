#pragma once

// The player's place on the game service's star table, "1st", "12th", "22nd", in the level
// selection's summary, written as the player's language writes a place ("1.", "1er", "1位");
// a dash while there is no rank or no game service.

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"
#include "game/frontend/level_selection/table_label.h"

namespace game {

class ILeaderBoards;
class ISocialService;

class DisplayRankLabel : public TableLabel {
 public:
  enum class Scope { Global = 0, FriendsOnly = 1 };

  Scope scope = Scope::Global;  ///< The friends' rank is not kept.
  TextDatabaseData notRankedText;
  TextDatabaseData noSocialPlatformText;
  std::string m_notRankedText = "-";
  std::string m_noSocialText = "-";

  /// The rank as shown: its ordinal, or the not-ranked text.
  std::string RankText() const;
  /// A positive rank with the suffix that the language in use gives it: the text database's
  /// "Rank_OrdinalSuffix_First" for 1st, else "Rank_OrdinalSuffix_" and the English suffix;
  /// the English suffix itself where the database has no such row.
  static std::string Ordinal(int rank);

  static void Describe(engine::Type<DisplayRankLabel>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Localise();
  engine::Routine LocaliseWhenReady();

  ILeaderBoards* _leaderBoards = nullptr;
  ISocialService* _social = nullptr;
};

ENUM_NAMES(DisplayRankLabel::Scope, Global, FriendsOnly);

}  // namespace game
