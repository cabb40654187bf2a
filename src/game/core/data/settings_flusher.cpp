#include "game/core/data/settings_flusher.h"

#include <memory>

#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/write_queue.h"

namespace game {

void SettingsFlusher::Install(engine::World& world) {
  // The hook holds the only owner of a token: the token lives exactly as long as the hook, so a
  // later world, even one built where an ended one was, is told apart and hooked in its turn.
  static engine::World* installedIn = nullptr;
  static std::weak_ptr<int> installed;
  if (installedIn == &world && !installed.expired()) return;
  auto token = std::make_shared<int>(0);
  installedIn = &world;
  installed = token;
  world.AddPhaseHook(engine::World::Phase::EndOfTick, [token] {
    // Outcomes of the writes now due first, at the same tick however long the disk took: a
    // failed settings write is queued again by the flush.
    engine::WriteQueue::Instance().DeliverDue();
    engine::StoredSettings::Instance().FlushIfChanged();
  });
}

}  // namespace game
