/*
 * Registers the component and describes its one field, a text database entry held by value.
 */
#include "game/devtools/testing/text_database_data_test.h"

#include "engine/scene/field_codec.h"

namespace game {

void TextDatabaseDataTest::Describe(engine::Type<TextDatabaseDataTest>& type) {
  type.Field("textDatabaseData", &TextDatabaseDataTest::textDatabaseData, "an entry");
}
REGISTER_COMPONENT(TextDatabaseDataTest, engine::Component);

}  // namespace game
