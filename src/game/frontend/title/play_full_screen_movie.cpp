/*
 * Registers a component that describes no fields and no operations.
 */
#include "game/frontend/title/play_full_screen_movie.h"

#include "engine/scene/type.h"

namespace game {

void PlayFullScreenMovie::Describe(engine::Type<PlayFullScreenMovie>&) {}
REGISTER_COMPONENT(PlayFullScreenMovie, engine::Component);

}  // namespace game
