// An image tells what changed since a version it was seen at: a rectangle that holds every
// change since, or that it must be taken whole, so that a glyph added to the atlas uploads only
// its rectangle.
#include <gtest/gtest.h>

#include "engine/widgets/ui_image.h"

namespace engine {
namespace {

TEST(UiImageChanges, RectanglesSinceAVersionAreJoinedAndAWholeTouchTakesAll) {
  UiImage image(256, 256, UiImage::Format::Alpha8);
  UiImage::Region changed;
  const std::uint32_t fresh = image.version();
  EXPECT_TRUE(image.ChangedSince(fresh, changed)) << "nothing changed since it was made";
  EXPECT_GE(changed.x0, changed.x1);
  EXPECT_FALSE(image.ChangedSince(fresh - 1, changed)) << "before it was made: whole";

  image.Touch(10, 20, 5, 6);
  const std::uint32_t first = image.version();
  image.Touch(100, 2, 8, 4);
  ASSERT_TRUE(image.ChangedSince(fresh, changed));
  EXPECT_EQ(changed.x0, 10);
  EXPECT_EQ(changed.y0, 2);
  EXPECT_EQ(changed.x1, 108);
  EXPECT_EQ(changed.y1, 26);
  ASSERT_TRUE(image.ChangedSince(first, changed)) << "only what came after that version";
  EXPECT_EQ(changed.x0, 100);
  EXPECT_EQ(changed.y0, 2);
  EXPECT_EQ(changed.x1, 108);
  EXPECT_EQ(changed.y1, 6);

  image.Touch();
  const std::uint32_t whole = image.version();
  EXPECT_FALSE(image.ChangedSince(first, changed)) << "touched whole since";
  image.Touch(0, 0, 1, 1);
  ASSERT_TRUE(image.ChangedSince(whole, changed));
  EXPECT_EQ(changed.x1, 1);
}

TEST(UiImageChanges, TooManyChangesAgoIsTakenWhole) {
  UiImage image(64, 64, UiImage::Format::Alpha8);
  const std::uint32_t seen = image.version();
  for (int i = 0; i < 200; ++i) image.Touch(i % 60, 0, 1, 1);
  UiImage::Region changed;
  EXPECT_FALSE(image.ChangedSince(seen, changed));
  const std::uint32_t recent = image.version() - 3;
  ASSERT_TRUE(image.ChangedSince(recent, changed));
  EXPECT_EQ(changed.x1 - changed.x0, 3);
}

}  // namespace
}  // namespace engine
