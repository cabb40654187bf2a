/*
 * Asks for the destruction of its own object on creation, with no condition checked.
 */
#include "game/world/scene/destroy_if_not_editor.h"

#include "engine/scene/field_codec.h"

namespace game {

void DestroyIfNotEditor::Describe(engine::Type<DestroyIfNotEditor>&) {}
REGISTER_COMPONENT(DestroyIfNotEditor, engine::Component);

void DestroyIfNotEditor::OnCreate() { object().Destroy(); }

}  // namespace game
