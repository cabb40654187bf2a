/*
 * Checks the helpers for boxes, rotations, vectors, text, lists, cameras and textures, mostly
 * against values worked out by hand. The later groups bring their own includes and reopen the
 * namespaces, yet still use Bounds from the first group, so the groups cannot be reordered freely.
 * Helpers that pick at random take no generator as an argument; their tests make an engine::World
 * first, and the list test compares with that world's generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/world.h"
#include "game/core/extensions/array_extensions.h"
#include "game/core/extensions/bounds_extensions.h"
#include "game/core/extensions/bounds_utility.h"
#include "game/core/extensions/int_extensions.h"
#include "game/core/extensions/list_extensions.h"
#include "game/core/extensions/quaternion_extensions.h"
#include "game/core/extensions/string_extensions.h"
#include "game/core/extensions/vector3_extensions.h"

namespace game {
namespace {

using engine::Bounds;

// Compares each component within 1e-4, for results that went through sines and cosines and are not
// exact.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(BoundsExtensions, ListsCornersInTheirFixedOrder) {
  // Bounds takes a centre and half sizes, so this box runs from (-1, -2, -3) to (1, 2, 3). Corner
  // 0 is the minimum, corner 1 the maximum, and corner 7 has the maximum x and y with the minimum
  // z.
  const auto corners = BoundsExtensions::Corners(Bounds{{0, 0, 0}, {1, 2, 3}});
  EXPECT_EQ(corners[0], glm::vec3(-1, -2, -3));
  EXPECT_EQ(corners[1], glm::vec3(1, 2, 3));
  EXPECT_EQ(corners[7], glm::vec3(1, 2, -3));
}

TEST(BoundsUtility, EnclosesBoxesAndAlignsThemInsideAnother) {
  // Across x the boxes cover -1..1 and 3..5, together -1..5: centre 2, half size 3. Across z they
  // cover -6..6, which the returned box flattens to 0 and the overload with an output box keeps as
  // a half size of 6.
  const Bounds boxes[] = {{{0, 0, 5}, {1, 1, 1}}, {{4, 0, -5}, {1, 1, 1}}};
  const Bounds flat = BoundsUtility::CreateEncapsulatingBounds(boxes);
  EXPECT_EQ(flat.center, glm::vec3(2, 0, 0));
  EXPECT_EQ(flat.extents, glm::vec3(3, 1, 0));

  // Starts far larger than both boxes, so a result that grew from the old contents would still
  // show 50.
  Bounds kept{{0, 0, 0}, {50, 50, 50}};
  BoundsUtility::CreateEncapsulatingBounds(boxes, kept);
  EXPECT_EQ(kept.center, glm::vec3(2, 0, 0));
  EXPECT_EQ(kept.extents, glm::vec3(3, 1, 6));  // from no size, not the old one

  // The inner box has its left edge at 0 and its top at 2, the outer one at -4 and 4, so the move
  // is -4 across and 2 up. In depth the centres are matched, 0 to 7.
  const glm::vec3 offset =
      BoundsUtility::GetAlignmentOffset(Bounds{{1, 1, 0}, {1, 1, 1}}, Bounds{{0, 0, 7}, {4, 4, 4}},
                                        BoundsUtility::Alignment::TopLeft);
  EXPECT_EQ(offset, glm::vec3(-4, 2, 7));
}

TEST(QuaternionExtensions, ClampsOnlyWhatLiesBeyondTheAngle) {
  const glm::quat base(1, 0, 0, 0);
  const glm::quat ten = engine::FromEuler({0, 10, 0});
  const glm::quat fifty = engine::FromEuler({0, 50, 0});
  const glm::quat near = QuaternionExtensions::ClampQuaternionAngle(ten, base, 25);
  // Exact equality, because a rotation inside the limit comes back untouched and not recomputed.
  EXPECT_EQ(near, ten);
  const glm::quat halfway = QuaternionExtensions::ClampQuaternionAngle(fifty, base, 25);
  // Compared by where forward ends up, since a quaternion and its negative are the same rotation
  // but have different components.
  ExpectNear(halfway * glm::vec3(0, 0, 1), engine::FromEuler({0, 25, 0}) * glm::vec3(0, 0, 1));
}

TEST(Vector3Extensions, KeepsAVectorInsideAConeAroundForward) {
  // The vector leans 60 degrees from forward towards +x. Clamped to 25 its z is the cosine of 25
  // degrees, and the positive x shows that it was pulled back on its own side.
  const float angle = glm::radians(60.0f);
  const glm::vec3 wide(std::sin(angle), 0, std::cos(angle));
  const glm::vec3 clamped = Vector3Extensions::ClampVectorWithinCone(wide, {0, 0, 1}, 25, true);
  EXPECT_NEAR(glm::length(clamped), 1, 1e-5f);
  EXPECT_NEAR(glm::degrees(std::acos(clamped.z)), 25, 1e-2f);
  EXPECT_GT(clamped.x, 0);
  // The middle pair gives 3 / 3 = 1. The outer pairs each hold a zero and give 0, never an
  // infinity.
  EXPECT_EQ(Vector3Extensions::InverseScale({2, 3, 0}, {0, 3, 5}), glm::vec3(0, 1, 0));
}

TEST(Vector3Extensions, ThrowsAlongDirectionsOfMinusOneAndZero) {
  engine::World world;
  int zero = 0;
  for (int i = 0; i < 800; ++i) {
    const glm::vec3 v = Vector3Extensions::Random({}, 2, 3);
    // All three parts came out zero, which leaves no direction to scale. Such a vector is counted
    // and skipped, as it would fail the length check below.
    if (v == glm::vec3(0)) {
      ++zero;
      continue;
    }
    EXPECT_LE(v.x, 0);
    EXPECT_LE(v.y, 0);
    EXPECT_LE(v.z, 0);
    EXPECT_GE(glm::length(v), 2 - 1e-4f);
  }
  // 800 draws give about 100 zero vectors with a spread of roughly 9, so limits 50 away on either
  // side are not crossed by chance in practice.
  EXPECT_GT(zero, 50);  // one in eight on average
  EXPECT_LT(zero, 150);
}

TEST(TextExtensions, FindAndCacheTexts) {
  // Matches do not overlap: after the one at 0 the search goes on at 2, so 1 is not listed. An
  // empty search text is refused with an exception.
  EXPECT_EQ(StringExtensions::AllIndexesOf("aaaa", "aa"), (std::vector<int>{0, 2}));
  EXPECT_THROW(StringExtensions::AllIndexesOf("aaaa", ""), std::invalid_argument);
  // The tab goes as well, not only the line endings.
  EXPECT_EQ(StringExtensions::RemoveLineEndings("one\r\ntwo\tthree"), "onetwothree");
  const std::string& first = IntExtensions::CachedToString(32766);
  EXPECT_EQ(first, "32766");
  // The same address shows that the second call returned the stored string and built no new one.
  // For 32767 and -1 only the text is checked.
  EXPECT_EQ(&IntExtensions::CachedToString(32766), &first);
  EXPECT_EQ(IntExtensions::CachedToString(32767), "32767");
  EXPECT_EQ(IntExtensions::CachedToString(-1), "-1");
}

TEST(ArrayExtensions, KeepsTheValuesThatAreThereAndRefusesOthers) {
  const std::vector<std::any> items = {std::any(3), std::any(), std::any(5)};
  // An empty any is skipped, while a value of another type throws, as the mixed list shows.
  EXPECT_EQ(ArrayExtensions::ToList<int>(items), (std::vector<int>{3, 5}));
  const std::vector<std::any> mixed = {std::any(3), std::any(std::string("three"))};
  EXPECT_THROW(ArrayExtensions::ToList<int>(mixed), std::bad_any_cast);
  // With a converter, items that yield nullopt are left out: 3 becomes 6 and the string disappears
  // without an exception. A null converter gives an empty list.
  const std::function<std::optional<int>(const std::any&)> twice =
      [](const std::any& item) -> std::optional<int> {
    if (const int* value = std::any_cast<int>(&item)) return *value * 2;
    return std::nullopt;
  };
  EXPECT_EQ(ArrayExtensions::ToList<int>(mixed, twice), std::vector<int>{6});
  EXPECT_TRUE(ArrayExtensions::ToList<int>(mixed, nullptr).empty());
}

TEST(ListExtensions, PicksWithoutDrawingForOneAndRefusesNone) {
  engine::World world;
  const std::vector<int> one = {7};
  // Draws from a copy, which leaves the world's own generator where it was. If the pick from a
  // single item had drawn a number, the world's next one would no longer match.
  const std::uint64_t before = engine::Random(world.random()).Next();
  EXPECT_EQ(ListExtensions::Random(one), 7);
  EXPECT_EQ(world.random().Next(), before);
  EXPECT_THROW(ListExtensions::Random(std::vector<int>{}), std::out_of_range);
  EXPECT_EQ(ListExtensions::RandomOrDefault(std::vector<int>{}), 0);
  std::vector<int> stack = {1, 2};
  EXPECT_EQ(ListExtensions::PopLast(stack), 2);
}

}  // namespace
}  // namespace game

#include "engine/render/camera.h"
#include "game/core/extensions/camera_extensions.h"

namespace game {
namespace {

TEST(CameraExtensions, SpansBoxesInViewportSpaceAndClampsOnlyAcross) {
  engine::World world;
  world.CreateScene("Main");
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  // Ten units straight ahead of the camera: the middle of the view is (0.5, 0.5), and z keeps the
  // distance in world units, here 9 to 11.
  const Bounds ahead{{0, 0, 10}, {1, 1, 1}};
  const Bounds view = CameraExtensions::CreateViewSpaceBounds(camera, ahead, true);
  EXPECT_NEAR(view.center.x, 0.5f, 1e-4f);
  EXPECT_NEAR(view.center.y, 0.5f, 1e-4f);
  EXPECT_NEAR(view.center.z, 10, 1e-3f);
  EXPECT_NEAR(view.extents.z, 1, 1e-3f);

  // The second box lies 1000 units to the side, far out of view. Clamping stops the span at the
  // viewport's edge, 1; without it the span runs past.
  const Bounds wide[] = {ahead, {{1000, 0, 10}, {1, 1, 1}}};
  Bounds spanned;
  CameraExtensions::CalculateViewSpaceBounds(camera, wide, true, spanned);
  EXPECT_LE(spanned.max().x, 1);
  EXPECT_GT(spanned.max().x, view.max().x);
  CameraExtensions::CalculateViewSpaceBounds(camera, wide, false, spanned);
  EXPECT_GT(spanned.max().x, 1);
}

}  // namespace
}  // namespace game

#include <map>

#include "game/core/extensions/dictionary_extensions.h"
#include "game/core/extensions/game_object_extensions.h"

namespace game {
namespace {

TEST(DictionaryExtensions, DropsEntriesOfDestroyedObjects) {
  engine::World world;
  world.CreateScene("Main");
  engine::SceneObject& kept = world.CreateObject("Kept");
  engine::SceneObject& gone = world.CreateObject("Gone");
  std::map<int, engine::Ref<engine::SceneObject>> cache = {{1, kept}, {2, gone}, {3, nullptr}};
  // Destroyed at once and without a tick, so entry 2 already refers to a dead object when the
  // purge runs. Entry 3 was null from the start, and both must go.
  gone.DestroyImmediate();
  DictionaryExtensions::PurgeNull(cache);
  ASSERT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.at(1).TryGet(), &kept);
  EXPECT_EQ(GameObjectExtensions::GetChildren(kept).size(), 0u);
}

}  // namespace
}  // namespace game

#include "engine/render/model_renderer.h"
#include "engine/render/texture.h"
#include "game/core/extensions/texture_2d_extensions.h"

namespace game {
namespace {

TEST(CameraExtensions, SpansTheWorldBoxesOfRenderers) {
  engine::World world;
  world.CreateScene("Main");
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  engine::SceneObject& left = world.CreateObject("Left");
  left.SetPosition({0, 0, 10});
  engine::SceneObject& right = world.CreateObject("Right");
  right.SetPosition({4, 2, 20});
  // These renderers are given no model, and their boxes are expected to be just the objects'
  // positions. The edges can therefore be worked out from two projected points.
  const engine::ModelRenderer* renderers[] = {&left.AddComponent<engine::ModelRenderer>(),
                                              &right.AddComponent<engine::ModelRenderer>()};
  const Bounds view = CameraExtensions::CreateViewSpaceBounds(camera, renderers, false);
  const glm::vec3 a = camera.WorldToViewportPoint({0, 0, 10});
  const glm::vec3 b = camera.WorldToViewportPoint({4, 2, 20});
  EXPECT_NEAR(view.min().x, std::min(a.x, b.x), 1e-4f);
  EXPECT_NEAR(view.max().y, std::max(a.y, b.y), 1e-4f);
  EXPECT_NEAR(view.min().z, 10, 1e-3f);
  EXPECT_NEAR(view.max().z, 20, 1e-3f);
}

TEST(Texture2DExtensions, FillsEveryPixelWithTheColour) {
  engine::Texture colour(3, 2);
  Texture2DExtensions::SetColor(colour, engine::Color{1, 0.5f, 0, 1});
  ASSERT_EQ(colour.pixels().size(), 24u);
  for (std::size_t i = 0; i < colour.pixels().size(); i += 4) {
    EXPECT_EQ(colour.pixels()[i], 255);
    // 0.5 * 255 is 127.5, rounded up to 128.
    EXPECT_EQ(colour.pixels()[i + 1], 128);
    EXPECT_EQ(colour.pixels()[i + 2], 0);
    EXPECT_EQ(colour.pixels()[i + 3], 255);
  }
  // One byte a pixel, filled from the alpha: 0.2 * 255 = 51. Taken from red it would be 255.
  engine::Texture mask(2, 2, engine::TextureFormat::R8);
  Texture2DExtensions::SetColor(mask, engine::Color{1, 1, 1, 0.2f});
  EXPECT_EQ(std::vector<std::uint8_t>(mask.pixels().begin(), mask.pixels().end()),
            std::vector<std::uint8_t>(4, 51));
}

}  // namespace
}  // namespace game
