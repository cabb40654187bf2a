/*
 * Marks its object to survive scene changes when it is created, but only at the scene root: an
 * object with a parent is left as it is, with a log line naming both.
 */
#include "game/world/scene/dont_destroy_on_load_script.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void DontDestroyOnLoadScript::Describe(engine::Type<DontDestroyOnLoadScript>&) {}
REGISTER_COMPONENT(DontDestroyOnLoadScript, engine::Component);

void DontDestroyOnLoadScript::OnCreate() {
  if (const engine::SceneObject* parent = object().parent()) {
    engine::log::Info(
        "DontDestroyOnLoadScript on {} will not execute as it's not in the scene root, it is a "
        "child of : {}",
        name(), parent->name());
    return;
  }
  object().SurviveSceneChanges();
}

}  // namespace game
