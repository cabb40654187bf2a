/*
 * Sends a state machine to a chosen state on a press. OnCreate tries once to turn newStateName
 * into an object reference. OnClick picks the machine, its own field first and then the game
 * manager's, and passes the reference if there is one or else the name.
 */
#include "game/frontend/title/switch_game_state.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"

namespace game {

void SwitchGameState::Describe(engine::Type<SwitchGameState>& type) {
  type.Field("newStateGameObject", &SwitchGameState::newStateGameObject)
      .Field("newStateName", &SwitchGameState::newStateName)
      .Field("stateMachine", &SwitchGameState::stateMachine)
      .Operation("OnClick", &SwitchGameState::OnClick);
}
REGISTER_COMPONENT(SwitchGameState, engine::Component);

void SwitchGameState::OnCreate() {
  // A reference that is already set wins over the name.
  if (newStateGameObject || newStateName.empty()) return;
  if (engine::SceneObject* found = engine::World::Get().Find(newStateName)) {
    newStateGameObject = *found;
  }
}

void SwitchGameState::OnClick() {
  // With neither a reference nor a name there is no target, so the machine is left alone.
  if (!newStateGameObject && newStateName.empty()) return;
  GameObjectStateMachine* machine = stateMachine.TryGet();
  if (!machine && GameSystems::instance) {
    if (game::GameManager* manager = GameSystems::GameManager()) {
      machine = manager->gameStateFSM.TryGet();
    }
  }
  if (!machine) return;
  if (newStateGameObject) {
    machine->ChangeState(newStateGameObject);
  } else {
    // A machine keeps its other states inactive, where a search by name cannot see them; the
    // machine itself still knows them by name.
    machine->ChangeState(newStateName);
  }
}

}  // namespace game
