#include "game/frontend/progress_map/progress_map_game_pad_bootstrap.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

void ProgressMapGamePadBootstrap::Describe(engine::Type<ProgressMapGamePadBootstrap>& type) {
  type.Field("requiresIsSelected", &ProgressMapGamePadBootstrap::requiresIsSelected,
             "submit acts only while this object is selected")
      .Field("levelSelectionAxisName", &ProgressMapGamePadBootstrap::levelSelectionAxisName,
             "input axis read before the game's systems are ready")
      .Field("invertAxis", &ProgressMapGamePadBootstrap::invertAxis)
      .Field("threshold", &ProgressMapGamePadBootstrap::threshold,
             "stick deflection beyond which the focus moves")
      .Field("m_LevelSelectionAxis", &ProgressMapGamePadBootstrap::m_LevelSelectionAxis,
             "part of the menu input that moves the focus")
      .Operation("OnClick", &ProgressMapGamePadBootstrap::OnClick)
      .Operation("OnKey", &ProgressMapGamePadBootstrap::OnKey);
}
REGISTER_COMPONENT(ProgressMapGamePadBootstrap, engine::Component);

void ProgressMapGamePadBootstrap::OnCreate() {
  if (ProgressMap* map = object().GetComponent<ProgressMap>()) m_progressMap = *map;
}

bool ProgressMapGamePadBootstrap::AcceptInput() const {
  if (!GameSystems::isReady) return true;
  game::ControlManager* controls = GameSystems::ControlManager();
  return controls && controls->isReady() && controls->selectedControlScheme &&
         !controls->selectedControlScheme->isTouchBased;
}

void ProgressMapGamePadBootstrap::OnEnable() {
  submitWasDown_ = true;  // a press still held from the screen before does not count
  if (!AcceptInput()) return;
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  events.SetFallThrough(&object());
  events.SetHovered(&object());
}

float ProgressMapGamePadBootstrap::FetchInput() const {
  float input = 0;
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  if (controls) {
    const glm::vec2 menu = controls->GetMenuInput();
    input = m_LevelSelectionAxis == Axis::Horizontal ? menu.x : menu.y;
  } else if (engine::Input::Exists()) {
    input = engine::Input::Get().GetAxis(levelSelectionAxisName);
  }
  return invertAxis ? -input : input;
}

void ProgressMapGamePadBootstrap::Step(int direction, bool waitForFocus) {
  ProgressMap* map = m_progressMap.TryGet();
  if (!map || map->levelSelectionTriggered || (waitForFocus && !map->isFocused)) return;
  const int next = map->currentFocusWaypointIndex + direction;
  if (next < 0 || next >= static_cast<int>(map->waypoints.size())) return;
  map->FocusOnWayPoint(next);
}

void ProgressMapGamePadBootstrap::Update() {
  if (!AcceptInput()) return;
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  isSelected = events.hovered() == &object();
  const float input = FetchInput();
  // A held stick moves one waypoint per finished scroll: the scroll clears the focus.
  if (isSelected) {
    if (input > threshold) Step(+1, true);
    if (input < -threshold) Step(-1, true);
  }
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  const bool submitDown = controls && controls->IsSubmitPressed();
  const bool newPress = submitDown && !submitWasDown_;
  submitWasDown_ = submitDown;
  // Submit belongs to another widget while that one has the focus (Back, for one).
  engine::SceneObject* focus = events.selected();
  if (newPress && (!focus || focus == &object())) OnClick();
}

void ProgressMapGamePadBootstrap::OnKey(int key) {
  // Touch schemes leave the chart to the icons, arrow keys included.
  if (!object().active() || !enabled() || !AcceptInput()) return;
  if (engine::UiEventSystem::Get().selected() != &object()) return;
  if (key == static_cast<int>(engine::KeyCode::RightArrow)) Step(+1, false);
  if (key == static_cast<int>(engine::KeyCode::LeftArrow)) Step(-1, false);
}

void ProgressMapGamePadBootstrap::OnClick() {
  if (!AcceptInput()) return;
  if (requiresIsSelected && engine::UiEventSystem::Get().selected() != &object()) return;
  if (ProgressMap* map = m_progressMap.TryGet()) map->SelectLevelInFocus();
}

}  // namespace game
