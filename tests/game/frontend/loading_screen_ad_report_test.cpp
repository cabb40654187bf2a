/*
 * Opens a loading screen set to show ads always and checks what reaches the analytics. The fixture
 * prepares the ad settings, a recording analytics service and the menu scene, in that order, and
 * the test then activates the screen and reads the recording.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/recording_analytics.h"
#include "engine/audio/audio.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/ql_ad_manager.h"
#include "game/ui/screens/loading_screen.h"
#include "menu_rig.h"

namespace game {
namespace {

// The loading screen of the main scene with the stand-in ads, which every start may show.
class LoadingScreenAdReportTest : public ::testing::Test {
 protected:
  // Returns a value only so that a member initialiser can run it.
  static bool UseFakeAds() {
    engine::WriteFileAtomic(engine::DataFolder() / "services.yaml", "ads: {platform: fake}\n");
    return true;
  }

  // Members are built in the order declared: the settings file is written and the analytics
  // registered before the rig builds the scene holding the ad manager. Moving either below the rig
  // would let the scene start without them.
  bool fakeAds = UseFakeAds();
  std::shared_ptr<RecordingAnalytics> analytics = [] {
    auto recording = std::make_shared<RecordingAnalytics>();
    DependencyLocator::Register<IQLAnalytics>(recording);
    return recording;
  }();
  // The rig switches on the Menu root itself, so Loading starts inactive to keep the screen from
  // opening before the test does it.
  MenuRig rig{R"(
      name: Menu
      children:
        - name: Loading
          active: false
          components:
            - LoadingScreen: {loadingScreenAdMode: Always, normalLoadingPanel: Normal,
                              preAdLoadingPanel: PreAd, postAdLoadingPanel: PostAd,
                              commonBackground: Background}
          children:
            - {name: Background, components: [UIPanel: {}]}
            - {name: Normal, components: [UIPanel: {}]}
            - {name: PreAd, components: [UIPanel: {}]}
            - {name: PostAd, components: [UIPanel: {}]}
    )",
              {},
              MenuRig::kCatalogue,
              {"{name: Ads, components: [QLAdManager: {}]}"}};
  // Needs the rig's world, so it stands after the rig and is destroyed before it.
  engine::Audio audio{rig.scene.world(), engine::Audio::Output::None};
};

TEST_F(LoadingScreenAdReportTest, ReportsTheOpportunityAndBothAdScreens) {
  ASSERT_TRUE(GameSystems::QLAdManager());
  audio.AddCategory("MenuAudio");
  rig.scene["Menu/Loading"].SetActive(true);
  // Both reports are expected as soon as activation returns, before any further tick.
  EXPECT_EQ(analytics->adOpportunities, 1);
  EXPECT_EQ(analytics->screens, (std::vector<std::string>{"FullScreenAD", "Ad Screen"}));
  rig.scene.RunSeconds(3);
}

}  // namespace
}  // namespace game
