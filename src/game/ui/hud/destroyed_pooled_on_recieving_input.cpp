/*
 * Waits out minimumLifeSpan after each showing, then polls the one chosen input in Update and
 * closes the pop-up on the first hit. OnEnable restarts the clock and clears the flags, which a
 * pooled instance needs because it is shown more than once. destroyTriggered_ then holds Update to
 * one close per showing.
 */
#include "game/ui/hud/destroyed_pooled_on_recieving_input.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/gui/gui_element_base_class.h"

namespace game {

void DestroyedPooledOnRecievingInput::Describe(
    engine::Type<DestroyedPooledOnRecievingInput>& type) {
  type.Field("inputToCheck", &DestroyedPooledOnRecievingInput::inputToCheck)
      .Field("axisThreshold", &DestroyedPooledOnRecievingInput::axisThreshold)
      .Field("minimumLifeSpan", &DestroyedPooledOnRecievingInput::minimumLifeSpan,
             "game seconds before input closes it")
      .Operation("ExecuteDestroy", &DestroyedPooledOnRecievingInput::ExecuteDestroy);
}
REGISTER_COMPONENT(DestroyedPooledOnRecievingInput, engine::Component);

void DestroyedPooledOnRecievingInput::OnCreate() {
  guiElement_ = object().GetComponentInParent<GUIElementBaseClass>();
}

void DestroyedPooledOnRecievingInput::OnEnable() {
  // Game time: a pop-up shown during a pause waits for the game to go on.
  timeAtStart_ = engine::Time::gameTime();
  isDestructible_ = false;
  destroyTriggered_ = false;
}

void DestroyedPooledOnRecievingInput::Update() {
  // With a life span of 1 and a start at 10.0, input at 11.0 is still ignored and at 11.1 is
  // taken. This is set before the GameSystems check, so isDestructible() stays current without
  // them.
  isDestructible_ = engine::Time::gameTime() - timeAtStart_ > minimumLifeSpan;
  if (!isDestructible_ || !GameSystems::isReady) return;
  ControlManager* controls = GameSystems::ControlManager();
  if (!controls) return;
  // axisThreshold matters only for the aim and adhoc inputs; pause and submit are read as plain
  // presses.
  switch (inputToCheck) {
    case InputToCheck::aimInputDevice:
      isRecievingInput_ = controls->IsRecievingAimInput(axisThreshold);
      break;
    case InputToCheck::adhocInputDevice:
      isRecievingInput_ = controls->IsRecievingAdhocInput(axisThreshold);
      break;
    case InputToCheck::pauseInput:
      isRecievingInput_ = controls->IsPausePressed();
      break;
    case InputToCheck::generalSubmit:
      isRecievingInput_ = controls->IsSubmitPressed();
      break;
    case InputToCheck::velocityInputDevice:
      isRecievingInput_ = false;
      break;
  }
  if (isRecievingInput_ && !destroyTriggered_) ExecuteDestroy();
}

void DestroyedPooledOnRecievingInput::ExecuteDestroy() {
  // Set before the lookup, so Update logs a missing element once per showing and not every frame.
  destroyTriggered_ = true;
  if (GUIElementBaseClass* element = guiElement_.TryGet())
    element->DestroyThisGUIElement();
  else
    engine::log::Error("DestroyedPooledOnRecievingInput no m_guiElement on {}", object().name());
}

}  // namespace game
