/*
 * Exercises the HUD layout that creates three anchors under the controls panel, puts the primary
 * and adhoc ones in opposite bottom corners and follows control scheme updates. Each test loads
 * its own scene, and the anchors exist as soon as it is up. The placement test sets positionConfig
 * and calls CalculatePositions itself, while the scheme test raises the static ControlManager
 * event and reads which configuration the handler chose. GameSystems::isReady is static too, so a
 * test that sets it has to put it back.
 */
#include "game/player/controls/inputdevice_hud_positioning.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/layout/custom_ui_anchor.h"

namespace game {
namespace {

using Config = InputdeviceHudPositioning::PositionConfigurations;
using Side = CustomUIAnchor::Side;

// A HUD on its own: no screen manager, so the scaling is 1.
class HudPositioningTest : public ::testing::Test {
 protected:
  InputdeviceHudPositioning& layout() {
    return *scene["Hud"].GetComponent<InputdeviceHudPositioning>();
  }

  // The four offset numbers all differ, so a mix-up of primary with adhoc, or of x with y, shows
  // in the results.
  engine::TestScene scene{R"(
    name: Hud
    components:
      - InputdeviceHudPositioning:
          controlPanelGameObject: Controls
          primaryScreenBorderOffset: [100, 80]
          adhocScreenBorderOffset: [120, 90]
    children: [{name: Controls}]
  )"};
};

TEST_F(HudPositioningTest, MakesEachAnchorOnceUnderTheControlsPanel) {
  InputdeviceHudPositioning* built = &layout();
  EXPECT_EQ(InputdeviceHudPositioning::instance.TryGet(), built);
  for (const char* name : {"PrimaryAnchor", "AdhocAnchor", "CenterAnchor"}) {
    engine::SceneObject* anchor = scene["Hud/Controls"].FindChild(name);
    ASSERT_NE(anchor, nullptr) << name;
    EXPECT_NE(anchor->GetComponent<CustomUIAnchor>(), nullptr) << name;
  }
  // The stored reference must be the component found in the hierarchy, not a second one made
  // elsewhere.
  EXPECT_EQ(layout().m_primaryAnchor.TryGet(),
            scene["Hud/Controls/PrimaryAnchor"].GetComponent<CustomUIAnchor>());

  layout().Initialize();  // the in-game screen's call finds them made
  // Three children after a second Initialize means that the existing anchors were reused; making
  // them again would give six.
  EXPECT_EQ(scene["Hud/Controls"].children().size(), 3u);
}

// The offset belongs to the anchor and the sign of y to the corner: primary's [100, 80] stays
// (100, 80) at bottom left and becomes (100, -80) at bottom right, and adhoc's [120, 90] follows
// the same rule.
TEST_F(HudPositioningTest, PutsPrimaryAndAdhocInOppositeCornersNegatingYOnTheRight) {
  struct Case {
    Config config;
    Side primary;
    glm::vec2 primaryOffset;
    Side adhoc;
    glm::vec2 adhocOffset;
  };
  for (Case c : {Case{Config::PrimaryLeftAdHocRight,
                      Side::BottomLeft,
                      {100, 80},
                      Side::BottomRight,
                      {120, -90}},
                 Case{Config::PrimaryRightAdHocLeft,
                      Side::BottomRight,
                      {100, -80},
                      Side::BottomLeft,
                      {120, 90}}}) {
    layout().positionConfig = c.config;
    layout().CalculatePositions();
    const CustomUIAnchor& primary = *layout().m_primaryAnchor;
    const CustomUIAnchor& adhoc = *layout().m_adhocAnchor;
    EXPECT_EQ(primary.side, c.primary);
    EXPECT_EQ(glm::vec2(primary.viewSpaceAdjustmentOffset), c.primaryOffset);
    EXPECT_EQ(adhoc.side, c.adhoc);
    EXPECT_EQ(glm::vec2(adhoc.viewSpaceAdjustmentOffset), c.adhocOffset);
  }
  EXPECT_EQ(layout().m_centerAnchor->viewSpaceAdjustmentOffset, glm::vec3(0));
}

TEST_F(HudPositioningTest, FollowsTheSchemeOnlyOnceTheGameSystemsAreReady) {
  GameSystems::isReady = false;  // the main scene is still starting
  // The swapped layout serves as a marker: no scheme here asks for it, so it survives only if the
  // handler did nothing.
  layout().positionConfig = Config::PrimaryRightAdHocLeft;
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_EQ(layout().positionConfig, Config::PrimaryRightAdHocLeft);

  GameSystems::isReady = true;
  ControlManager::OnControlManagerUpdated.Raise();  // no scheme prefers swapped sticks
  EXPECT_EQ(layout().positionConfig, Config::PrimaryLeftAdHocRight);
  EXPECT_EQ(layout().m_primaryAnchor->side, Side::BottomLeft);

  // Deactivating the object must end its subscription, so the marker set next stays although the
  // systems are ready.
  scene["Hud"].SetActive(false);
  layout().positionConfig = Config::PrimaryRightAdHocLeft;
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_EQ(layout().positionConfig, Config::PrimaryRightAdHocLeft) << "unsubscribed";
  GameSystems::isReady = false;
}

}  // namespace
}  // namespace game
