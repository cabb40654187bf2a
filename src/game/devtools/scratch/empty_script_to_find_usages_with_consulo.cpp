/*
 * Registers a component with no fields and no behaviour, so the engine still knows its type.
 */
#include "game/devtools/scratch/empty_script_to_find_usages_with_consulo.h"

#include "engine/scene/field_codec.h"

namespace game {

void EmptyScriptToFindUsagesWithConsulo::Describe(
    engine::Type<EmptyScriptToFindUsagesWithConsulo>&) {}
REGISTER_COMPONENT(EmptyScriptToFindUsagesWithConsulo, engine::Component);

}  // namespace game
