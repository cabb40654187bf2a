/*
 * A help object switches between three child variants as the input scheme changes, and after one
 * tick only the matching one may be active.
 */
#include "game/ui/controls/widget_control_scheme_widget_selector.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"

namespace game {
namespace {

TEST(WidgetControlSchemeWidgetSelector, ShowsOnlyTheVariantOfTheWayThePlayerIsUsingTheMenus) {
  engine::TestScene scene(R"(
    name: Help
    components: [WidgetControlSchemeWidgetSelector: {mouseWidget: Click, touchWidget: Tap, controllerWidget: Press}]
    children: [{name: Click}, {name: Tap}, {name: Press}]
  )");
  // Joins the names of all active variants, so a leftover shows up in the comparison: Tap still
  // active beside Press would give "TapPress".
  auto shown = [&] {
    std::string names;
    for (const char* variant : {"Click", "Tap", "Press"})
      if (scene[std::string("Help/") + variant].activeSelf()) names += variant;
    return names;
  };
  for (auto [scheme, variant] : {std::pair{engine::UiScheme::Controller, "Press"},
                                 {engine::UiScheme::Touch, "Tap"},
                                 {engine::UiScheme::Mouse, "Click"}}) {
    engine::UiEventSystem::Get().SetScheme(scheme);
    scene.RunTicks(1);
    EXPECT_EQ(shown(), variant);
  }
}

}  // namespace
}  // namespace game
