/*
 * Requests build index 1 on Start; Single mode replaces the scenes already loaded.
 */
#include "game/core/platform/load_scene.h"

#include "engine/scene/world.h"

namespace game {

REGISTER_COMPONENT(LoadScene, engine::Component);

void LoadScene::Start() { engine::World::Get().LoadScene(1, engine::LoadMode::Single); }

}  // namespace game
