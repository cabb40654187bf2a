/*
 * Looks up the child named "SpawnPoint" at start and, on each trigger entry, raises the static
 * event with the section's number, name and that child.
 */
#include "game/level/sections/level_section_script.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"

namespace game {

void LevelSectionScript::Describe(engine::Type<LevelSectionScript>& type) {
  type.Field("sectionNumber", &LevelSectionScript::sectionNumber)
      .Field("sectionName", &LevelSectionScript::sectionName);
}
REGISTER_COMPONENT(LevelSectionScript, engine::Component);

void LevelSectionScript::Start() {
  sectionSpawnPointTransform = nullptr;
  // The first match wins; with no match the event carries an empty reference.
  for (engine::SceneObject* child : object().children())
    if (child->name() == "SpawnPoint") {
      sectionSpawnPointTransform = child;
      break;
    }
}

void LevelSectionScript::OnTriggerEnter(engine::Collider&) {
  OnSectionActivated.Raise(sectionNumber, sectionName, sectionSpawnPointTransform);
}

}  // namespace game
