#include "game/frontend/progress_map/progress_map_game_pad_bootstrap.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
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
             "horizontal input axis read before the game's systems are ready")
      .Field("verticalAxisName", &ProgressMapGamePadBootstrap::verticalAxisName,
             "vertical input axis read before the game's systems are ready")
      .Field("invertAxis", &ProgressMapGamePadBootstrap::invertAxis)
      .Field("threshold", &ProgressMapGamePadBootstrap::threshold,
             "stick deflection beyond which the focus moves")
      .Field("m_LevelSelectionAxis", &ProgressMapGamePadBootstrap::m_LevelSelectionAxis,
             "Horizontal or Vertical: steps through the waypoints in order; Both: to the nearest "
             "waypoint in the direction pressed")
      .Field("upwardsExit", &ProgressMapGamePadBootstrap::upwardsExit,
             "takes the key focus when up finds no waypoint above")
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
  heldDirection_ = glm::ivec2(0);
  heldTheFocus_ = false;
  if (!AcceptInput()) return;
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  events.SetFallThrough(&object());
  events.SetHovered(&object());
}

glm::vec2 ProgressMapGamePadBootstrap::FetchInput() const {
  glm::vec2 input(0);
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  if (controls) {
    input = controls->GetMenuInput();
  } else if (engine::Input::Exists()) {
    input = {engine::Input::Get().GetAxis(levelSelectionAxisName),
             engine::Input::Get().GetAxis(verticalAxisName)};
  }
  return invertAxis ? -input : input;
}

glm::ivec2 ProgressMapGamePadBootstrap::PressedDirection() const {
  const glm::vec2 input = FetchInput();
  const glm::vec2 size = glm::abs(input);
  switch (m_LevelSelectionAxis) {
    case Axis::Horizontal:
      return {size.x > threshold ? (input.x > 0 ? 1 : -1) : 0, 0};
    case Axis::Vertical:
      return {0, size.y > threshold ? (input.y > 0 ? 1 : -1) : 0};
    case Axis::Both:
      break;
  }
  // The stronger part of a diagonal wins, as in the menus' own navigation.
  if (size.x > threshold && size.x >= size.y) return {input.x > 0 ? 1 : -1, 0};
  if (size.y > threshold) return {0, input.y > 0 ? 1 : -1};
  return glm::ivec2(0);
}

void ProgressMapGamePadBootstrap::Step(glm::ivec2 direction) {
  ProgressMap* map = m_progressMap.TryGet();
  if (!map || map->levelSelectionTriggered) return;
  int next = -1;
  const int count = static_cast<int>(map->waypoints.size());
  const int at = map->currentFocusWaypointIndex;
  if (m_LevelSelectionAxis == Axis::Both) {
    next = map->NearestWaypoint(at, direction);
  } else {
    // Right and up lead on along the waypoints' order, left and down back.
    next = at + (direction.x != 0 ? direction.x : direction.y);
  }
  if (next >= 0 && next < count) {
    map->FocusOnWayPoint(next);
    return;
  }
  // Nothing further up: up leaves the chart for the button above it.
  if (direction.y > 0 && m_LevelSelectionAxis == Axis::Both)
    if (engine::SceneObject* exit = upwardsExit.TryGet();
        exit && engine::UiEventSystem::Reachable(*exit))
      engine::UiEventSystem::Get().SetSelected(exit);
}

bool ProgressMapGamePadBootstrap::HoldsTheKeyFocus() const {
  // A waypoint that took the pointer's press passes the keys on to the chart.
  const engine::SceneObject* focus = engine::UiEventSystem::Get().selected();
  for (const engine::SceneObject* at = focus; at; at = at->parent())
    if (at == &object()) return true;
  return !focus;
}

void ProgressMapGamePadBootstrap::Update() {
  if (!AcceptInput()) return;
  ProgressMap* map = m_progressMap.TryGet();
  // A press counts for the chart only when the chart held the focus before it: the press that
  // brought the focus here from another button has done its work.
  const bool heldBefore = heldTheFocus_;
  isSelected = HoldsTheKeyFocus();
  heldTheFocus_ = isSelected;
  const glm::ivec2 direction = PressedDirection();
  const double now = engine::Time::realTime();
  if (direction == glm::ivec2(0)) {
    heldDirection_ = direction;
  } else if (direction != heldDirection_ || now >= nextRepeat_) {
    // The menus' own pause before a held direction repeats, and the pace of the repeats; a
    // scrolling chart also waits for each scroll to end.
    const engine::UiInputSettings& pace = engine::UiEventSystem::Get().settings;
    const bool fresh = direction != heldDirection_;
    const bool ready = map && (fresh || map->isFocused);
    if (ready) {
      nextRepeat_ = now + (fresh ? pace.repeatDelay : pace.repeatInterval);
      heldDirection_ = direction;
      if (isSelected && heldBefore) Step(direction);
    }
  }
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  const bool submitDown = controls && controls->IsSubmitPressed();
  const bool newPress = submitDown && !submitWasDown_;
  submitWasDown_ = submitDown;
  // Submit belongs to another widget while that one has the focus (Back, for one).
  engine::SceneObject* focus = engine::UiEventSystem::Get().selected();
  if (newPress && (!focus || focus == &object())) SelectLevelInFocus();
}

void ProgressMapGamePadBootstrap::OnKey(int key) {
  // Touch schemes leave the chart to the icons, arrow keys included.
  if (!object().active() || !enabled() || !AcceptInput()) return;
  if (engine::UiEventSystem::Get().selected() != &object()) return;
  switch (static_cast<engine::KeyCode>(key)) {
    case engine::KeyCode::RightArrow:
      Step({1, 0});
      break;
    case engine::KeyCode::LeftArrow:
      Step({-1, 0});
      break;
    // Along a row of waypoints up and down are the menus' own, for the buttons around it.
    case engine::KeyCode::UpArrow:
      if (m_LevelSelectionAxis == Axis::Both) Step({0, 1});
      break;
    case engine::KeyCode::DownArrow:
      if (m_LevelSelectionAxis == Axis::Both) Step({0, -1});
      break;
    default:
      break;
  }
}

void ProgressMapGamePadBootstrap::OnClick() {
  // The pointer chooses a level on its waypoint; a click on the open sea around it starts none.
  const engine::UiScheme scheme = engine::UiEventSystem::Get().scheme();
  if (scheme == engine::UiScheme::Mouse || scheme == engine::UiScheme::Touch) return;
  SelectLevelInFocus();
}

void ProgressMapGamePadBootstrap::SelectLevelInFocus() {
  if (!AcceptInput()) return;
  if (requiresIsSelected && engine::UiEventSystem::Get().selected() != &object()) return;
  if (ProgressMap* map = m_progressMap.TryGet()) map->SelectLevelInFocus();
}

}  // namespace game
