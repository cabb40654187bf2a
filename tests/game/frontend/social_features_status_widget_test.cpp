#include "game/frontend/social/social_features_status_widget.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/social/device_game_service.h"
#include "menu_rig.h"

namespace game {
namespace {

// The sign-in panel of the high scores, with the device's own game service behind it.
class SocialFeaturesStatusWidgetTest : public ::testing::Test {
 protected:
  SocialFeaturesStatusWidgetTest() { DependencyLocator::Register<ISocialService>(social); }
  SocialFeaturesStatusWidget& widget() {
    return *rig->menu().GetComponent<SocialFeaturesStatusWidget>();
  }
  bool shown(const char* display) {
    return rig->scene[std::string("Menu/") + display].activeSelf();
  }

  std::shared_ptr<DeviceGameService> social = std::make_shared<DeviceGameService>();
  std::unique_ptr<MenuRig> rig = std::make_unique<MenuRig>(R"(
    name: SignIn
    components:
      - SocialFeaturesStatusWidget: {alertWidget: Alert, enableSocialFeaturesWidget: Enable,
                                     connectingWidget: Connecting, alertDisplayTime: 2}
    children:
      - {name: Alert, active: false}
      - {name: Enable, active: false}
      - {name: Connecting, active: false}
  )");
};

TEST_F(SocialFeaturesStatusWidgetTest, ShowsNothingWhereThePlatformHasNoGameService) {
  EXPECT_FALSE(widget().Visible());
}

TEST_F(SocialFeaturesStatusWidgetTest, KeepsConnectingUpForItsTimeThenClosesOnceSignedIn) {
  const double pressed = engine::Time::realTime();
  widget().EnableSocialFeatures();
  EXPECT_TRUE(shown("Connecting"));
  widget().EnableSocialFeatures();  // a second press while signing in is ignored
  EXPECT_TRUE(rig->scene.Eventually(5, [&] { return !widget().Visible(); }));
  EXPECT_TRUE(social->IsAuthenticated());
  // At least the display time, then a second more.
  EXPECT_GE(engine::Time::realTime() - pressed, 2.9);
}

}  // namespace
}  // namespace game
