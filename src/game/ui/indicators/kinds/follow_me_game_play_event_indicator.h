#pragma once

// The indicator of the lead ship to follow: it says whether the helicopter is too close, well
// placed or too far behind, and counts down when it is about to lose the lead.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"
#include "game/objectives/kinds/follow_me_objective_target.h"
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"

namespace engine {
class UILabel;
}

namespace game {

class FollowMeGamePlayEventIndicator : public GamePlayEventIndicatorWithPlacement {
 public:
  TextDatabaseData tooCloseTextDatabaseEntry;
  TextDatabaseData goodDistanceTextDatabaseEntry;
  TextDatabaseData tooFarAwayTextDatabaseEntry;
  TextDatabaseData disqualificationInProgressTextDatabaseEntry;
  std::string currentStatusLabelText;        ///< Copied into a label among the children.
  engine::Ref<engine::UILabel> statusLabel;  ///< Optional: written with the status at once.
  engine::Color labelColour{1, 1, 1, 1};
  engine::Color defaultColour{0.96f, 0.97f, 0.98f, 1};
  engine::Color warningColour{1, 0.76f, 0.2f, 1};
  engine::Color criticalColour{0.76f, 0.15f, 0.18f, 1};

  void Initialize() override;

  static void Describe(engine::Type<FollowMeGamePlayEventIndicator>& type);

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Routine LoadTextsThenBind();
  void LoadTexts();
  void OnLanguageChanged();
  void Show(const std::string& text, engine::Color colour);

  std::string tooClose_ = "Too close";
  std::string goodDistance_ = "Good distance";
  std::string tooFarAway_ = "Too far away";
  std::string disqualification_ = "Catch up";
  bool loading_ = false;
  engine::Ref<FollowMeObjectiveTarget> followMe_;
  FollowMeObjectiveTarget::InProgressSubState previousSubState_ =
      FollowMeObjectiveTarget::InProgressSubState::TooClose;
  bool shownOnce_ = false;
};

}  // namespace game
