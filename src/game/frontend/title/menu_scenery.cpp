/*
 * Sets the view active exactly when no level systems exist, checking again on every update instead
 * of listening for a change. The check in OnEnable settles it without waiting for an update.
 */
#include "game/frontend/title/menu_scenery.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/level/registry/level_systems.h"

namespace game {

void MenuScenery::Describe(engine::Type<MenuScenery>& type) {
  type.Field("view", &MenuScenery::view, "shown only while no level is loaded");
}
REGISTER_COMPONENT(MenuScenery, engine::Component);

void MenuScenery::OnEnable() { ShowWhileNoLevelIsLoaded(); }

void MenuScenery::Update() { ShowWhileNoLevelIsLoaded(); }

void MenuScenery::ShowWhileNoLevelIsLoaded() {
  if (engine::SceneObject* shown = view.TryGet()) shown->SetActive(!LevelSystems::instance);
}

}  // namespace game
