#include "game/core/data/settings_flusher.h"

#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"

namespace game {

void SettingsFlusher::Install(engine::World& world) {
  static engine::World* installedIn = nullptr;
  if (installedIn == &world) return;
  installedIn = &world;
  world.AddPhaseHook(engine::World::Phase::EndOfTick,
                     [] { engine::StoredSettings::Instance().FlushIfChanged(); });
}

}  // namespace game
