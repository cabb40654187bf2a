#include "game/devtools/testing/note.h"

#include "engine/scene/field_codec.h"

namespace game {

// Registers the component and describes its one field, the text of the note.
void Note::Describe(engine::Type<Note>& type) { type.Field("text", &Note::text, "the note"); }
REGISTER_COMPONENT(Note, engine::Component);

}  // namespace game
