/*
 * Writes the star total on enabling, then recounts at intervals, since it listens to no change
 * event.
 */
#include "game/frontend/level_selection/display_total_stars.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "game/progress/player_manager.h"

namespace game {

namespace {
constexpr int kEveryFrames = 10;
}

void DisplayTotalStars::Describe(engine::Type<DisplayTotalStars>& type) {
  type.Field("displayMode", &DisplayTotalStars::displayMode);
}
REGISTER_COMPONENT(DisplayTotalStars, TableLabel);

void DisplayTotalStars::OnEnable() { ShowCount(); }

void DisplayTotalStars::Update() {
  // The helper spaces out the recounts, so a new total can take up to ten frames to appear.
  if (m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(kEveryFrames)) ShowCount();
}

void DisplayTotalStars::ShowCount() {
  PlayerManager* players = PlayerManager::instance.TryGet();
  // Without a player manager the last text stays.
  if (!players) return;
  // Any mode other than BasedOnObjectives counts by level.
  _displayedStars = displayMode == Mode::BasedOnObjectives
                        ? players->GetTotalRatingSymbolCountBasedObjectives()
                        : players->GetTotalRatingSymbolCountBasedLevel();
  Show(std::to_string(_displayedStars));
}

}  // namespace game
