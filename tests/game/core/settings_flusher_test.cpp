/*
 * Checks that a changed setting reaches the disk within the tick of its world, for a first world
 * and for one that replaces it.
 */
#include "game/core/data/settings_flusher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"

namespace game {
namespace {

// Searches the file itself, because the settings in memory would show the key even if nothing had
// been written.
bool OnDisk(const std::string& key) {
  const std::string text = engine::ReadFile(engine::StoredSettings::Instance().file()).bytes;
  return text.find(key) != std::string::npos;
}

TEST(SettingsFlusher, WritesAChangeInItsTickInEachWorldOnceHookedThere) {
  std::optional<engine::World> world;
  world.emplace();
  SettingsFlusher::Install(*world);
  SettingsFlusher::Install(*world);  // hooked once: the second call adds nothing
  engine::StoredSettings::Instance().SetString("FlushedInTheFirstWorld", "1");
  world->Tick();
  EXPECT_TRUE(OnDisk("FlushedInTheFirstWorld"));

  // The next world is built where the first one was.
  world.reset();
  // The optional reuses its storage, so a hook remembered by the world's address alone would be
  // taken for already installed and the second key would never be written.
  world.emplace();
  SettingsFlusher::Install(*world);
  engine::StoredSettings::Instance().SetString("FlushedInTheNextWorld", "1");
  world->Tick();
  EXPECT_TRUE(OnDisk("FlushedInTheNextWorld"));
  // Clears the keys in memory and on disk, so later tests start without them.
  engine::StoredSettings::Instance().DeleteAll();
  engine::StoredSettings::Instance().Save();
}

}  // namespace
}  // namespace game
