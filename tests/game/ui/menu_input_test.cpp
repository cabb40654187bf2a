/*
 * Feeds queued key events and direct messages to small menus and checks what the widgets make of
 * them: clicks from an axis, toggled targets, state widgets, hover and the event system's
 * settings. Key events go through an Input bound to the scene's world and are followed by ticks
 * before the result is read. The last test needs no keys: it changes the control scheme and the
 * ready flag and reads the settings that follow.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "../partial_start.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/input/input_axis_click.h"
#include "game/ui/input/input_axis_navigation.h"

namespace game {
namespace {

// Counts the clicks its object receives.
class Clicks : public engine::Component {
 public:
  int count = 0;
  void OnClick() { ++count; }
  // Registering the method under its name is what lets a message called OnClick reach it.
  static void Describe(engine::Type<Clicks>& type) { type.Operation("OnClick", &Clicks::OnClick); }
};
REGISTER_COMPONENT(Clicks, engine::Component);

class MenuInputTest : public ::testing::Test {
 protected:
  MenuInputTest() {
    input = std::make_unique<engine::Input>(scene.world());
    scene.Build();
  }
  // Only queues the event, so a test runs ticks between a release and the next press to have both
  // states seen.
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    input->Queue(e);
  }
  int clicks() { return scene["Menu/Back"].GetComponent<Clicks>()->count; }

  engine::TestScene scene{R"(
    name: Menu
    children:
      - name: Back
        components: [Clicks: {}, InputAxisClick: {triggerDirection: Negative}]
      - name: Sound
        components: [UIButton: {}, UIButtonToggle: {target: ../Music}]
      - {name: Music}
      - name: Fancy
        components: [UIButton: {}, UIButtonStateWidgets: {}]
        children: [{name: Normal, components: [Widget: {}]}]
  )"};
  // Declared after the scene, so it is destroyed first, while the world it was given still exists.
  std::unique_ptr<engine::Input> input;
};

TEST_F(MenuInputTest, AHeldStickClicksOnceAndAgainOnlyAfterReturningAndTheCooldown) {
  // With the time scale at 0 the click and its cool-down have to run on unscaled time.
  engine::Time::SetTimeScale(0);  // the paused menu
  Key(SDLK_DOWN, true);
  scene.RunSeconds(2.0f);
  EXPECT_EQ(clicks(), 1);

  // The first click is about two seconds old, so the cool-down is over and a short release is
  // enough for a second click.
  Key(SDLK_DOWN, false);
  scene.RunTicks(2);
  Key(SDLK_DOWN, true);
  scene.RunTicks(2);
  EXPECT_EQ(clicks(), 2);

  // This release comes a few ticks after the second click, within the cool-down, so the press does
  // not count even when held for 1.2 s. The next release falls after the cool-down and arms the
  // button again.
  Key(SDLK_DOWN, false);
  scene.RunTicks(2);
  Key(SDLK_DOWN, true);
  scene.RunSeconds(1.2f);
  EXPECT_EQ(clicks(), 2) << "a release within the cool-down re-armed it";
  Key(SDLK_DOWN, false);
  scene.RunTicks(2);
  Key(SDLK_DOWN, true);
  scene.RunTicks(2);
  EXPECT_EQ(clicks(), 3);
}

TEST_F(MenuInputTest, AnUpPushDoesNotClickADownButton) {
  Key(SDLK_UP, true);
  scene.RunSeconds(0.5f);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(MenuInputTest, AToggleSwitchesItsTargetWithEachClick) {
  scene["Menu/Sound"].Send("OnClick");
  EXPECT_FALSE(scene["Menu/Music"].activeSelf());
  scene["Menu/Sound"].Send("OnClick");
  EXPECT_TRUE(scene["Menu/Music"].activeSelf());
}

TEST_F(MenuInputTest, StateWidgetsFollowTheButtonAndMissingOnesAreAdded) {
  // The scene gives Fancy only a Normal child, so Hover and Pressed must have been added by
  // UIButtonStateWidgets.
  ASSERT_NE(scene.Find("Menu/Fancy/Hover"), nullptr);
  EXPECT_NE(scene["Menu/Fancy/Hover"].GetComponent<engine::Widget>(), nullptr);
  EXPECT_TRUE(scene["Menu/Fancy/Normal"].activeSelf());
  EXPECT_FALSE(scene["Menu/Fancy/Hover"].activeSelf());

  scene["Menu/Fancy"].GetComponent<engine::UIButton>()->SetState(engine::ButtonState::Pressed);
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Menu/Fancy/Normal"].activeSelf());
  EXPECT_TRUE(scene["Menu/Fancy/Pressed"].activeSelf());
}

TEST(InputAxisNavigation, TheFirstItemIsHoveredEvenBeforeAnyOtherWidgetAskedForEvents) {
  engine::TestScene scene(R"(
    - name: First
      components: [InputAxisNavigation: {startsHovered: true, negativeInputNavTarget: /Second}]
    - name: Second
      components: [InputAxisNavigation: {positiveInputNavTarget: /First}]
  )");
  // Nothing else in the scene asks for events, so the event system must come into being through
  // the hovered item itself.
  scene.RunTicks(1);
  ASSERT_TRUE(engine::UiEventSystem::Exists());
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &scene["First"]);
  EXPECT_TRUE(scene["First"].GetComponent<InputAxisNavigation>()->isHovered);
}

TEST(UICameraEventSourceConfigurator, ListensOnlyToThePlatformsDevicesAndKeepsToTheSchemesKeys) {
  // Set up before the scene is made, so that it already holds when the GameSystems in it starts.
  ExpectAStartThatStopsForWantOfSubsystems();
  engine::TestScene scene(R"(
    - name: GameSystems
      components: [GameSystems: {}]
    - {name: ScreenManager}
    - name: GUISystem
      components: [GUISystem: {}]
    - name: ControlManager
      components: [ControlManager: {}]
    - name: Remote
      components:
        - ControlScheme: {navigateX: RemoteX, navigateY: RemoteY, submitKey0: 32, cancelKey0: 8}
    - name: UICamera
      components:
        - UICameraEventSourceConfigurator:
            defaultConfiguration: {platformName: Anywhere}
            configurations:
              - {platformName: Phone, platform: iOS, touch: true, mouse: false}
              - {platformName: Television, platform: Standalone, mouse: false, touch: false}
              - {platformName: Second, platform: Standalone}
  )");
  scene.RunTicks(2);
  // A reference to the live settings, so the later checks see each change without fetching them
  // again.
  const engine::UiInputSettings& settings = engine::UiEventSystem::Get().settings;
  // The mouse and touch values are those of Television, the first of the two Standalone entries;
  // the Phone entry is for iOS and would have left touch on.
  EXPECT_FALSE(settings.mouse);
  EXPECT_FALSE(settings.touch);
  EXPECT_TRUE(settings.keyboard);
  EXPECT_TRUE(settings.controller);
  EXPECT_EQ(settings.verticalAxis, "Vertical") << "no scheme is bound before the game is ready";

  auto& controls = *scene["ControlManager"].GetComponent<ControlManager>();
  controls.selectedControlScheme = scene["Remote"].GetComponent<ControlScheme>();
  GameSystems::isReady = true;
  scene.RunTicks(2);
  EXPECT_EQ(settings.horizontalAxis, "RemoteX");
  EXPECT_EQ(settings.verticalAxis, "RemoteY");
  // The scheme gives its keys as numbers: 32 arrives as Space and 8 as Backspace.
  EXPECT_EQ(settings.submitKey, engine::KeyCode::Space);
  EXPECT_EQ(settings.cancelKey, engine::KeyCode::Backspace);

  scene["Remote"].GetComponent<ControlScheme>()->navigateY = "PadY";
  // No tick follows, so the settings must be updated within the call to Raise.
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_EQ(settings.verticalAxis, "PadY") << "each change of the controls is followed";
}

}  // namespace
}  // namespace game
