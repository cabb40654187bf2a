/*
 * Activates the referenced level builder object whenever this component is enabled; an unset
 * reference is passed over, and disabling the component does not switch the builder off again.
 */
#include "game/level/builder/level_builder_setup_state_add_on.h"

#include "engine/scene/field_codec.h"

namespace game {

void LevelBuilderSetupStateAddOn::Describe(engine::Type<LevelBuilderSetupStateAddOn>& type) {
  type.Field("levelBuilderGameObject", &LevelBuilderSetupStateAddOn::levelBuilderGameObject);
}
REGISTER_COMPONENT(LevelBuilderSetupStateAddOn, engine::Component);

void LevelBuilderSetupStateAddOn::OnEnable() {
  if (engine::SceneObject* builder = levelBuilderGameObject.TryGet()) builder->SetActive(true);
}

}  // namespace game
