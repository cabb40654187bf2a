/*
 * Checks on enabling whether a rating request is due and, if so, asks the rating service to show
 * its prompt after a delay. The service also supplies part of the decision: whether the player has
 * rated, was asked this session, or should be asked now.
 */
#include "game/frontend/level_selection/display_rating_popup.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/services/rating/i_app_rating_service.h"

namespace game {

void DisplayRatingPopup::Describe(engine::Type<DisplayRatingPopup>& type) {
  type.Field("displayIfLevelIndexIsHigherThan",
             &DisplayRatingPopup::displayIfLevelIndexIsHigherThan)
      .Field("minimumConsecutiveLevelsThisSession",
             &DisplayRatingPopup::minimumConsecutiveLevelsThisSession)
      .Field("delay", &DisplayRatingPopup::delay, "game seconds after the screen opens");
}
REGISTER_COMPONENT(DisplayRatingPopup, engine::Component);

bool DisplayRatingPopup::PromptIsDue() const {
  game::GameManager* manager = GameSystems::instance ? GameSystems::GameManager() : nullptr;
  // The service is looked up in OnEnable, so before that the answer is false.
  if (!manager || !_ratingService) return false;
  // With the defaults, two completed levels are enough, but the level index must exceed 3: index 3
  // fails and 4 passes.
  return manager->m_levelsCompletedThisSession >= minimumConsecutiveLevelsThisSession &&
         manager->currentLevelIndex > displayIfLevelIndexIsHigherThan &&
         !_ratingService->HasRated() && !_ratingService->RequestedRatingThisSession() &&
         _ratingService->TimeToAskForRating();
}

void DisplayRatingPopup::OnEnable() {
  _ratingService = DependencyLocator::Has<IAppRatingService>()
                       ? DependencyLocator::Get<IAppRatingService>()
                       : nullptr;
  // The conditions are judged here, before the delay starts.
  if (PromptIsDue()) StartRoutine(ShowLater());
}

engine::Routine DisplayRatingPopup::ShowLater() {
  co_await engine::Seconds(delay);
  if (_ratingService) _ratingService->ShowRatingPopup();
}

}  // namespace game
