/*
 * Writes the name of the leaderboards' content state to the label on the same object in each
 * Update, so the text follows the state as it changes. Without a label or the service the text is
 * left alone.
 */
#include "game/frontend/tables/high_score_table_state_label.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/services/dependency_locator.h"
#include "game/progress/leader_boards.h"

namespace game {

namespace {
const char* NameOf(ILeaderBoards::ContentState state) {
  switch (state) {
    case ILeaderBoards::ContentState::NotReady:
      return "NotReady";
    case ILeaderBoards::ContentState::OfflineData:
      return "OfflineData";
    case ILeaderBoards::ContentState::RemoteData:
      return "RemoteData";
  }
  // Reached only by a value outside the three cases, which then reads as not ready.
  return "NotReady";
}
}  // namespace

void HighScoreTableStateLabel::Describe(engine::Type<HighScoreTableStateLabel>&) {}
REGISTER_COMPONENT(HighScoreTableStateLabel, engine::Component);

void HighScoreTableStateLabel::Update() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label || !DependencyLocator::Has<ILeaderBoards>()) return;
  if (ILeaderBoards* boards = DependencyLocator::Get<ILeaderBoards>())
    label->SetText(NameOf(boards->TablesState()));
}

}  // namespace game
