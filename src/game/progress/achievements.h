#pragma once

// The achievements of the game: the fixed table of seven with their points, texts and icons,
// which of them the player record holds as earned, and the report flow. Level components
// publish an `AchievementCompletedMessage`; this records the achievement in the player record,
// saves it at once (so that a level cut short keeps it) and publishes an
// `AchievementReportedMessage` for the pop-up. Earning one again shows the pop-up again.
//
// This build has no platform game service, so nothing is reported beyond the device and the
// subsystem is ready once its texts are localised.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/progress/achievements/achievement_definition.h"

namespace game {

class IMessageService;
class ISocialService;
struct AchievementCompletedMessage;

class Achievements : public SubsystemBehaviour {
 public:
  std::string achievmentGroupID = "grp.kestlevantorr";  ///< Declared; nothing reads it.
  /// In table order.
  std::vector<AchievementDefinition> achievementsDefinitions;

  /// Null, with an error logged, for an id not in the table.
  const AchievementDefinition* GetAchievementDefinition(std::string_view shortID) const;
  std::vector<AchievementDefinition> GetCompletedList() const;
  std::vector<AchievementDefinition> GetUnCompletedList() const;
  /// Records, reports to analytics and the game service, then announces the report.
  void ReportAchievement(const std::string& shortID);
  /// The player record holds it with progress above 0.99.
  bool CheckIfCompleted(std::string_view shortID) const;
  int GetTotalCount() const { return static_cast<int>(achievementsDefinitions.size()); }
  static std::string GenerateKey(std::string_view achievementShortId, std::string_view fieldType);
  void CreateAchivevmentDefinitions();
  void LocalizeAchievements();
  void OnLanguageChanged() { LocalizeAchievements(); }

  static void Describe(engine::Type<Achievements>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Startup();
  void OnAuthenticationStateChanged(bool authenticated);
  engine::Task<> ReportToGameService(std::string shortID);
  bool SignedIn() const;
  engine::Task<> UpdateLocalAchievementsWithOnlineProgress();
  engine::Task<> UpdateAchivementDefinitionsOnlineDescription();
  engine::Routine ReportUnreportedAchievements();
  void AchievementCompletedMessageReceived(const AchievementCompletedMessage& message);
  void RecordCompletion(const std::string& shortID);

  IMessageService* messages_ = nullptr;
  ISocialService* social_ = nullptr;
  engine::Task<> merge_;
  engine::Task<> descriptions_;
};

}  // namespace game
