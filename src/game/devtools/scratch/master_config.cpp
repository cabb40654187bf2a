/*
 * Writes two identical info lines to the log, using no configuration state.
 */
#include "game/devtools/scratch/master_config.h"

#include "engine/storage/log.h"

namespace game {

void TestingHere::Test() {
  engine::log::Info("GameLoader");
  engine::log::Info("GameLoader");
}

}  // namespace game
