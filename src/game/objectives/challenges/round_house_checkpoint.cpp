/*
 * Registers the checkpoint component, with no fields to describe.
 */
#include "game/objectives/challenges/round_house_checkpoint.h"

namespace game {

void RoundHouseCheckpoint::Describe(engine::Type<RoundHouseCheckpoint>&) {}
REGISTER_COMPONENT(RoundHouseCheckpoint, engine::Component);

}  // namespace game
