/*
 * Exercises the in-game HUD's visibility state: which panels, vignette, texts and transitions are
 * shown, what survives switching the HUD off and on, and what Reset puts back. Most tests share a
 * scene whose HUD is authored inactive; they call Show, change something, let the tweens run out
 * and compare the HUD's flags with the alpha of the panels. Some also install a hand-made
 * ScreenManager, through which other components can reach the HUD. The last test uses a smaller
 * scene with no panels assigned.
 */
#include "game/ui/in_game_screen_object.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/banner/mission_objective_widget.h"
#include "game/ui/hud/ingame_screen_element.h"
#include "game/ui/indicators/game_play_event_indicator_manager.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/ui/screens/screen_manager_remote.h"
#include "game/ui/screens/screen_object_gui_panel.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {
namespace {

using engine::SceneObject;

// The HUD with its panels, each shown and hidden by an alpha tween, a camera fade, and one
// pooled text under the text parent. It is authored inactive, as in the GUI template.
constexpr const char* kHud = R"(
  name: Ingame
  active: false
  components:
    - InGameScreenObject:
        GUIPanelGameObjects: [Dynamic, Static, Text, Controls]
        dynamicWidgetPanel: Dynamic
        staticWidgetPanel: Static
        guiTextPanel: Text
        controlsPanel: Controls
        vignettePanel: Vignette
        dynamicTextParent: Text/Texts
        cameraChangeTransition: CameraFade
        cutSceneTextParent: CutSceneText
        cutSceneCameraVFXParent: CutSceneVFX
  children:
    - {name: CutSceneText}
    - {name: CutSceneVFX}
    - name: Dynamic
      template: Panel
      children: [{name: XYScreenSpace}]
    - {name: Static, template: Panel}
    - name: Text
      template: Panel
      children: [{name: Texts, children: [{name: Warning}]}]
    - {name: Controls, template: Panel}
    - name: Vignette
      components:
        - UIPanel: {}
        - TweenAlpha: {from: 0, to: 1, duration: 0.2}
        - UITweenController: {triggerOnEnable: false}
    - name: CameraFade
      components: [UIPanel: {}, FadeWidgetPanelTransition: {}]
      children: [{name: Cover, components: [UISprite: {}]}]
)";

// Shared by the four panels of the HUD. With triggerOnEnable off, waking the object does not start
// the fade by itself; showing and hiding is left to the panel component, which keeps isVisible.
constexpr const char* kPanel = R"(
  name: Panel
  components:
    - UIPanel: {}
    - TweenAlpha: {from: 0, to: 1, duration: 0.2}
    - UITweenController: {triggerOnEnable: false}
    - ScreenObjectGUIPanel: {}
)";

class InGameScreenTest : public ::testing::Test {
 protected:
  // The scene text names this template, so it is registered before a test touches the first
  // object.
  InGameScreenTest() { scene.AddTemplate("Panel", kPanel); }

  InGameScreenObject& hud() { return *scene["Ingame"].GetComponent<InGameScreenObject>(); }
  bool Visible(const char* panel) {
    return scene[std::string("Ingame/") + panel].GetComponent<ScreenObjectGUIPanel>()->isVisible;
  }
  float Alpha(const char* panel) {
    return scene[std::string("Ingame/") + panel].GetComponent<engine::UIPanel>()->alpha;
  }
  // A manager that was never shown, so that it brings up no screen of its own.
  void UseScreenManager() {
    SceneObject& manager = scene.world().CreateObject("ScreenManager");
    // The object is made inactive before it gets the component. In the other order ScreenManager
    // would be added to an active object and could start up. The instance is therefore set by hand
    // below.
    manager.SetActive(false);
    ScreenManager& screens = manager.AddComponent<ScreenManager>();
    screens.ingameScreen = hud();
    ScreenManager::instance = screens;
  }
  // Initialize comes before activation, so the panels are set up when the HUD wakes. The 0.3 s
  // outlasts the 0.2 s panel tweens, which leaves the alphas at their end values when this
  // returns.
  void Show() {
    hud().Initialize();
    scene["Ingame"].SetActive(true);
    scene.RunSeconds(0.3f);
  }

  engine::TestScene scene{kHud};
};

TEST_F(InGameScreenTest, ResetBeforeTheHudWasEverShownRestoresTheDefaults) {
  // Show is not called in this test, so the setters and Reset all run on a HUD that has never been
  // active. The flags must still change and go back to their defaults.
  hud().SetGUIObjectsVisibility(false, false);
  hud().SetVignetteVisibility(true, false);
  hud().Reset();
  // The parent for dynamic widgets is the XYScreenSpace child, not the Dynamic panel that the
  // scene assigns.
  EXPECT_EQ(hud().dynamicWidgetParent(), &scene["Ingame/Dynamic/XYScreenSpace"]);
  EXPECT_TRUE(hud().guiObjectsVisible);
  EXPECT_TRUE(hud().ingameTextVisible);
  EXPECT_TRUE(hud().controllAreVisible);
  EXPECT_FALSE(hud().vignetteIsVisible);
  scene.RunTicks(1);
  EXPECT_EQ(scene.Find("Ingame/Text/Texts/Warning"), nullptr) << "the text was not returned";
}

TEST_F(InGameScreenTest, AHiddenPanelStaysHiddenWhenTheHudIsShownAgain) {
  Show();
  ASSERT_TRUE(Visible("Controls"));
  hud().SetControllsVisibility(false, true);
  scene.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Alpha("Controls"), 0);

  // Waking the HUD again must restore each panel's own last state. Controls stays hidden, while
  // Static, which was never hidden, comes back at full alpha.
  scene["Ingame"].SetActive(false);  // the pause screen
  scene["Ingame"].SetActive(true);
  scene.RunSeconds(0.3f);

  EXPECT_FALSE(Visible("Controls"));
  EXPECT_FLOAT_EQ(Alpha("Controls"), 0);
  EXPECT_TRUE(Visible("Static"));
  EXPECT_FLOAT_EQ(Alpha("Static"), 1);
}

TEST_F(InGameScreenTest, ShowingAShownVignetteAgainDoesNotReplayIt) {
  Show();
  UITweenController& vignette = *scene["Ingame/Vignette"].GetComponent<UITweenController>();
  hud().SetVignetteVisibility(true, true);
  scene.RunSeconds(0.3f);
  // The first showing has to be finished here, or the checks below could not tell a replay from
  // the first run.
  ASSERT_EQ(vignette.currentPosition, UITweenController::PlaybackPosition::End);
  hud().SetVignetteVisibility(true, true);
  // Read with no time passed since the second call, so a restarted tween would still be playing
  // and be caught.
  EXPECT_FALSE(vignette.IsPlaying());
  EXPECT_EQ(vignette.currentPosition, UITweenController::PlaybackPosition::End);
}

TEST_F(InGameScreenTest, ResetUncoversTheScreenThatTheResultTableLeftCovered) {
  Show();
  FadeWidgetPanelTransition& fade =
      *scene["Ingame/CameraFade"].GetComponent<FadeWidgetPanelTransition>();
  // The transition lasts 0.2 s and is still up after 0.3 s, so nothing but the Reset below takes
  // it away.
  hud().ShowCameraChangeTransition(0.2f, nullptr);
  scene.RunSeconds(0.3f);
  ASSERT_TRUE(fade.TransitionIsVisible());

  hud().Reset();
  EXPECT_FALSE(fade.TransitionIsVisible());
  EXPECT_FALSE(hud().showingTransition);
  EXPECT_FALSE(hud().cameraChangeInProgress);
}

TEST_F(InGameScreenTest, ARemoteWithItsDefaultsLeavesOnlyTheControlsShown) {
  Show();
  // Switched on first, so that finding it off at the end is the remote's doing and not the
  // starting state.
  hud().SetGUICutsceneTextVisibility(true);
  UseScreenManager();
  // The remote keeps all its default fields and is handed no reference to the HUD, which is why
  // the manager is put in place before it runs.
  scene.world().CreateObject("Remote").AddComponent<ScreenManagerRemote>().Execute();
  scene.RunSeconds(0.3f);

  EXPECT_FALSE(Visible("Dynamic"));
  EXPECT_FALSE(Visible("Static"));
  EXPECT_FALSE(Visible("Text"));
  EXPECT_TRUE(Visible("Controls"));
  EXPECT_FLOAT_EQ(Alpha("Static"), 0) << "hidden without its tween";
  EXPECT_FALSE(scene["Ingame/CutSceneText"].activeSelf());
  EXPECT_FALSE(hud().cutsceneTextIsVisible);
}

TEST_F(InGameScreenTest, AnElementGoesUnderTheParentOfItsKindWithItsTemplatesPose) {
  Show();
  GameSystems::isReady = true;
  UseScreenManager();

  struct Case {
    IngameScreenElement::Type type;
    const char* parent;
  };
  for (Case c : {Case{IngameScreenElement::Type::Subtitle, "Ingame/CutSceneText"},
                 Case{IngameScreenElement::Type::IngameText, "Ingame/Text/Texts"},
                 Case{IngameScreenElement::Type::DynamicWidget, "Ingame/Dynamic/XYScreenSpace"}}) {
    SceneObject& element = scene.world().CreateObject("Element");
    // Type, pose and restorePosition are all set while the element is inactive. It picks its
    // parent after waking, so a type written later could come too late.
    element.SetActive(false);
    element.SetLocalScale(glm::vec3(2));
    element.SetPosition({5, 6, 0});
    auto& hudElement = element.AddComponent<IngameScreenElement>();
    hudElement.type = c.type;
    hudElement.restorePosition = true;
    element.SetActive(true);
    scene.RunTicks(1);

    EXPECT_EQ(element.parent(), &scene[c.parent]) << c.parent;
    EXPECT_TRUE(hudElement.AddedToPanel());
    // Scale 2 and height 6 were set before the element had a parent. Finding them as local values
    // afterwards shows that the move under the new parent kept the pose.
    EXPECT_FLOAT_EQ(element.localScale().x, 2);
    EXPECT_FLOAT_EQ(element.localPosition().y, 6);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// This InGameScreenObject has none of its panels or parents assigned, so the test also shows that
// Reset works with those references unset.
TEST(InGameScreenReset, EmptiesTheIndicatorsAndHidesTheBanner) {
  engine::TestScene scene(R"(
    - name: Ingame
      active: false
      components: [InGameScreenObject: {}, GamePlayEventIndicatorManager: {}]
      children:
        - name: Banner
          components: [UIPanel: {}, MissionObjectiveWidget: {textLabel: Text}]
          children: [{name: Text, components: [UILabel: {}]}]
    - {name: Marker}
  )");
  auto* events = scene["Ingame"].GetComponent<GamePlayEventIndicatorManager>();
  // The one marker object serves for both arguments, which is enough to fill the two collections
  // checked below.
  events->CreateIndicator(scene["Marker"], scene["Marker"]);
  auto* banner = scene["Ingame/Banner"].GetComponent<MissionObjectiveWidget>();
  banner->Display("Escort the ship", 3);
  scene.RunSeconds(1.2f);
  // The banner must be visible at this point, or an alpha of zero after Reset would prove nothing.
  ASSERT_GT(scene["Ingame/Banner"].GetComponent<engine::UIPanel>()->alpha, 0);

  // No frame is run after Reset, so the lists must be empty and the banner gone as soon as the
  // call returns.
  scene["Ingame"].GetComponent<InGameScreenObject>()->Reset();
  EXPECT_TRUE(events->indicators.empty());
  EXPECT_TRUE(events->objectsWithIndicators.empty());
  EXPECT_EQ(scene["Ingame/Banner"].GetComponent<engine::UIPanel>()->alpha, 0);
}

}  // namespace
}  // namespace game
