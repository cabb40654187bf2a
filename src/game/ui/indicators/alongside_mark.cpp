/*
 * Drives the alpha of the widget on its own object from the state of the boat that the indicator
 * above it points at. OnEnable looks that indicator up once; LateUpdate then reads the boat afresh
 * through it, so a change of boat needs no signal.
 */
#include "game/ui/indicators/alongside_mark.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

void AlongsideMark::Describe(engine::Type<AlongsideMark>& type) {
  type.Field("whileAlongside", &AlongsideMark::whileAlongside,
             "shown while the boat is alongside; false: while it is not");
}
REGISTER_COMPONENT(AlongsideMark, engine::Component);

bool AlongsideMark::Alongside(const engine::SceneObject& boat) {
  const auto* task = boat.GetComponent<BoardingObjective>();
  // Both sides must be in progress, the boat's own task and the ship it is set on; a boat without
  // a task, or whose ship is gone, is not alongside.
  if (!task || task->unitObjectiveState != ObjectiveState::InProgress) return false;
  const AIObjectiveTarget* ship = task->aiObjectiveTarget.TryGet();
  return ship && ship->objectiveTargetState == ObjectiveState::InProgress;
}

void AlongsideMark::OnEnable() {
  indicator_ = object().GetComponentInParent<LevelObjectIndicator>();
  Show();
}

// After the indicator has taken up its boat for the tick, and whatever the placement did.
void AlongsideMark::LateUpdate() { Show(); }

void AlongsideMark::Show() {
  auto* widget = object().GetComponent<engine::Widget>();
  if (!widget) return;
  const LevelObjectIndicator* indicator = indicator_.TryGet();
  const engine::SceneObject* boat = indicator ? indicator->pointAtGameObject.TryGet() : nullptr;
  // An empty or inactive boat counts as not alongside, so a mark with whileAlongside false shows
  // then.
  const bool alongside = boat && boat->active() && Alongside(*boat);
  widget->SetAlpha(alongside == whileAlongside ? 1.0f : 0.0f);
}

}  // namespace game
