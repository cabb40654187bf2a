/*
 * Logs the index and loads that scene in Single mode, which replaces the loaded scenes, so the
 * object carrying this component goes too unless it survives scene changes.
 */
#include "game/world/scene/load_level_by_index.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void LoadLevelByIndex::Describe(engine::Type<LoadLevelByIndex>& type) {
  type.Operation("LoadLevel", &LoadLevelByIndex::LoadLevel);
}
REGISTER_COMPONENT(LoadLevelByIndex, engine::Component);

void LoadLevelByIndex::LoadLevel(int index) {
  engine::log::Info("LoadLevelByIndex: {}", index);
  engine::World::Get().LoadScene(index, engine::LoadMode::Single);
}

}  // namespace game
