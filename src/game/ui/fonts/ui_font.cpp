#include "game/ui/fonts/ui_font.h"

#include "engine/scene/field_codec.h"

namespace game {

void UIFont::Describe(engine::Type<UIFont>& type) {
  type.Field("file", &UIFont::file, "absolute path of the font file");
}
REGISTER_COMPONENT(UIFont, engine::Component);

}  // namespace game
