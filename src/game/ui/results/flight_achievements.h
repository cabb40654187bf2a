#pragma once

// The achievements earned on the flight that a result sums up, named at the foot of its screen.
// Most are shown in play the moment they are earned, but one earned as the mission ends (Keep
// Out, for a watch where no pirate came near) arrives as the result comes up, when the HUD's
// pop-up is no longer seen: the result names them all, so that none goes unnoticed.
//
// `FlightAchievementsRecorder` sits on an object that lives as long as the interface and keeps
// the ids reported while a level is loaded, forgetting them when the next level (or a retry)
// starts; `FlightAchievementsNote` on a result screen says them.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"

namespace engine {
class UILabel;
}

namespace game {

class LevelManager;
struct AchievementReportedMessage;

class FlightAchievementsRecorder : public engine::Component {
 public:
  /// The short ids reported during the level now loaded, oldest first, each once.
  static std::vector<std::string> Earned();
  /// Records a report made while `level` is loaded.
  static void Record(LevelManager* level, const std::string& shortID);

  static void Describe(engine::Type<FlightAchievementsRecorder>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAchievementReported(const AchievementReportedMessage& message);
};

class FlightAchievementsNote : public engine::Component {
 public:
  engine::Ref<engine::UILabel> label;
  std::string oneTextID = "Menu_Result_NewAchievement";    ///< "{0}": the title.
  std::string manyTextID = "Menu_Result_NewAchievements";  ///< "{0}": the titles.
  std::string separator = " · ";                           ///< Between two titles.

  static void Describe(engine::Type<FlightAchievementsNote>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<std::string> shown_;
  Language shownLanguage_ = Language::English;
  bool said_ = false;
};

}  // namespace game
