/*
 * Drives a slider, a toggle, a popup list and a text field, both through their setters and through
 * simulated keys, pointer and typing. Each test builds its own scene from YAML, so no value
 * carries over. Input goes through TestDevices and takes effect as the scene ticks; the outcome is
 * then read from the control, its change notifications and the event system's selection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_popup_list.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_toggle.h"
#include "ui_test_devices.h"

namespace engine {
namespace {

// The tests click at coordinates that follow from this layout, with the origin in the middle and y
// pointing up: Sound covers x -100 to 100 around y 100, and Quality covers y -120 to -80. Moving
// or resizing a control means changing those clicks too.
constexpr const char* kControls = R"(
- name: UI
  components: [UIRoot: {}]
  children:
    - name: Sound
      position: [0, 100, 0]
      components:
        - Widget: {width: 200, height: 20}
        - UiCollider: {}
        - UISlider: {value: 0.5, foreground: Fill}
        - UIKeyNavigation: {startsSelected: true}
      children:
        - {name: Fill, components: [Widget: {width: 200, height: 20}]}
    - name: Subtitles
      position: [0, 0, 0]
      components:
        - Widget: {width: 40, height: 40}
        - UiCollider: {}
        - UIToggle: {value: true, checkmark: Mark}
        - UIKeyNavigation: {}
      children:
        - {name: Mark, components: [Widget: {width: 30, height: 30}]}
    - name: Quality
      position: [0, -100, 0]
      components:
        - Widget: {width: 200, height: 40}
        - UiCollider: {}
        - UIPopupList: {items: [Low, Medium, High], value: Medium}
        - UIKeyNavigation: {}
)";

TEST(UiControls, ValuesNotifyOnlyOnARealChangeAlsoFromCodeAndNeverOnEnable) {
  TestScene scene(kControls);
  scene.RunTicks(1);
  auto& slider = *scene["UI/Sound"].GetComponent<UISlider>();
  auto& toggle = *scene["UI/Subtitles"].GetComponent<UIToggle>();
  auto& popup = *scene["UI/Quality"].GetComponent<UIPopupList>();
  std::vector<float> slid;
  int toggled = 0;
  int chosen = 0;
  slider.OnChanged.Add([&](float v) { slid.push_back(v); });
  toggle.OnChanged.Add([&](bool) { ++toggled; });
  popup.OnChanged.Add([&](const std::string&) { ++chosen; });
  // The handlers are already attached here, so a notification sent on enabling would be recorded.
  // The three setters that follow repeat the values from the YAML and must stay silent as well.
  scene["UI"].SetActive(false);
  scene["UI"].SetActive(true);
  slider.SetValue(0.5f);
  toggle.SetValue(true);
  popup.SetValue("Medium");
  EXPECT_TRUE(slid.empty());
  EXPECT_EQ(toggled + chosen, 0);

  slider.SetValue(0.5000001f);  // without steps even a tiny change counts
  // Not a number is taken as 0, and 7 is clamped to 1. Both differ from the value before them, so
  // each notifies.
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  slider.SetValue(7);
  EXPECT_EQ(slid, (std::vector<float>{0.5000001f, 0, 1}));
  // Changes the value without a notification, so the list keeps its three entries, yet the fill
  // still follows: 0.25 of 200 is 50.
  slider.SetValueSilently(0.25f);
  EXPECT_EQ(slid.size(), 3u);
  EXPECT_EQ(scene["UI/Sound/Fill"].GetComponent<Widget>()->width, 50) << "the fill follows";

  // Setting again from inside a notification is safe and notifies once more.
  toggle.OnChanged.Add([&](bool v) {
    // Only false is answered, which ends the recursion: the nested call notifies with true and
    // sets nothing further. The counter therefore sees two changes, false and then true.
    if (!v) toggle.SetValue(true);
  });
  toggle.SetValue(false);
  EXPECT_TRUE(toggle.value());
  EXPECT_EQ(toggled, 2);
  EXPECT_EQ(scene["UI/Subtitles/Mark"].GetComponent<Widget>()->alpha(), 1.0f);
}

TEST(UiControls, StepsSnapAndKeysStepAFocusedSliderInsteadOfMoving) {
  TestScene scene(kControls);
  TestDevices devices(scene);
  auto& slider = *scene["UI/Sound"].GetComponent<UISlider>();
  // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25 and one key press
  // moves by 0.25.
  slider.numberOfSteps = 5;
  slider.SetValue(0.3f);
  EXPECT_EQ(slider.value(), 0.25f);
  scene.RunTicks(1);
  ASSERT_EQ(UiEventSystem::Get().selected(), &scene["UI/Sound"]);
  devices.Tap(SDLK_RIGHT);
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/Sound"]);
  devices.MoveTo({600, 600});  // off the slider, which keeps the focus
  devices.Tap(SDLK_RETURN);
  EXPECT_EQ(slider.value(), 0.5f) << "submit is no press at wherever the pointer was left";
  // Down is not the slider's own axis, so it moves the focus to Subtitles below, and the next
  // submit turns that toggle from true to false.
  devices.Tap(SDLK_DOWN);
  devices.Tap(SDLK_RETURN);
  EXPECT_FALSE(scene["UI/Subtitles"].GetComponent<UIToggle>()->value()) << "submit clicks it";
}

TEST(UiControls, APointerSetsASliderAndAPopupListOpensAndPicks) {
  TestScene scene(kControls);
  TestDevices devices(scene);
  auto& slider = *scene["UI/Sound"].GetComponent<UISlider>();
  // The slider starts at x -100 and is 200 wide: (50 + 100) / 200 = 0.75.
  devices.Click({50, 100});  // three quarters along
  EXPECT_NEAR(slider.value(), 0.75f, 0.01f);

  auto& popup = *scene["UI/Quality"].GetComponent<UIPopupList>();
  devices.Click({0, -100});
  ASSERT_TRUE(popup.isOpen());
  // The list hangs below the box: Low, Medium, High, 40 units each.
  devices.Click({0, -120 - 100});
  EXPECT_FALSE(popup.isOpen());
  EXPECT_EQ(popup.value(), "High");

  // A press anywhere else, on another control or on nothing, closes it and picks nothing.
  for (glm::vec2 elsewhere : {glm::vec2{50, 100}, glm::vec2{600, 600}}) {
    // Opened afresh in each round, since the press before closed it. The first point lies on the
    // slider, the second on no control.
    devices.Click({0, -100});
    ASSERT_TRUE(popup.isOpen());
    devices.Click(elsewhere);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(popup.value(), "High");
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(UiControls, ATextFieldTakesTypingWithoutMovingTheFocusAndSubmits) {
  TestScene scene(R"(
    - name: UI
      components: [UIRoot: {}]
      children:
        - name: Name
          components:
            - UILabel: {width: 300, height: 40}
            - UiCollider: {}
            - UIInput: {label: ., characterLimit: 6}
            - UIKeyNavigation: {startsSelected: true}
        - name: Below
          position: [0, -100, 0]
          components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {}]
  )");
  TestDevices devices(scene);
  auto& field = *scene["UI/Name"].GetComponent<UIInput>();
  std::string submitted;
  field.OnSubmitted.Add([&](const std::string& text) { submitted = text; });
  scene.RunTicks(1);
  // The field is being edited from the start selection alone, without a click.
  ASSERT_TRUE(field.editing());
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // Six characters but seven bytes in UTF-8. The limit of 6 counts characters, so all of them fit
  // and one backspace leaves five; a limit in bytes would already have dropped the last letter.
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "Åsa sd");
  devices.input().Queue(typed);
  // Taken as a direction, this key would move the focus down to Below.
  devices.Key(SDLK_s, true);  // the same keys as letters also read as a direction
  scene.RunTicks(1);
  devices.Key(SDLK_s, false);
  scene.RunTicks(1);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/Name"]);
  devices.Tap(SDLK_BACKSPACE);
  EXPECT_EQ(field.value(), "Åsa s");
  EXPECT_EQ(scene["UI/Name"].GetComponent<UILabel>()->text(), "Åsa s");
  devices.Tap(SDLK_RETURN);
  EXPECT_EQ(submitted, "Åsa s");
}

}  // namespace
}  // namespace engine
