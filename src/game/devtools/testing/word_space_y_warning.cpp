/*
 * Registers the component and describes `warningThreshold`, which is 5 units unless the scene sets
 * another value.
 */
#include "game/devtools/testing/word_space_y_warning.h"

#include "engine/scene/field_codec.h"

namespace game {

void WordSpaceYWarning::Describe(engine::Type<WordSpaceYWarning>& type) {
  type.Field("warningThreshold", &WordSpaceYWarning::warningThreshold, "units");
}
REGISTER_COMPONENT(WordSpaceYWarning, engine::Component);

}  // namespace game
