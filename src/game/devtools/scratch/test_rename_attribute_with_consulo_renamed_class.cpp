/*
 * Registers the component and ties three field names to its members, a string, an int and a nested
 * settings object. The names are plain strings, so renaming a member does not rename its authored
 * value.
 */
#include "game/devtools/scratch/test_rename_attribute_with_consulo_renamed_class.h"

#include "engine/scene/field_codec.h"

namespace game {

void TestRenameAttributeWithConsuloRenamedClass::Describe(
    engine::Type<TestRenameAttributeWithConsuloRenamedClass>& type) {
  type.Field("thisIsPublicStringPigeon",
             &TestRenameAttributeWithConsuloRenamedClass::thisIsPublicStringPigeon)
      .Field("thisIsPublicInt", &TestRenameAttributeWithConsuloRenamedClass::thisIsPublicInt)
      .Field("myNestedClass", &TestRenameAttributeWithConsuloRenamedClass::myNestedClass);
}
REGISTER_COMPONENT(TestRenameAttributeWithConsuloRenamedClass, engine::Component);

}  // namespace game
