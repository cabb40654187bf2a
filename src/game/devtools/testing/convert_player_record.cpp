#include "game/devtools/testing/convert_player_record.h"

#include "engine/scene/field_codec.h"

namespace game {

// The two records have no scene form of their own: the component only names them.
void ConvertPlayerRecord::Describe(engine::Type<ConvertPlayerRecord>&) {}
REGISTER_COMPONENT(ConvertPlayerRecord, engine::Component);

}  // namespace game
