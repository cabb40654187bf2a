/*
 * Sets toggles and text in inline dialogs as a user would, then checks the stored settings and
 * report files that result. DevLaunchOptions loads its toggles from the shared StoredSettings when
 * the scene starts and writes them back in ApplyOptions, so stored values have to be seeded before
 * the scene is built. FeedbackForm goes from Open through Send or Cancel, and FeedbackButton
 * follows the form's state on the next tick.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_toggle.h"
#include "engine/widgets/widget.h"
#include "game/core/config/ql_config.h"
#include "game/devtools/launch/dev_launch_options.h"
#include "game/devtools/launch/feedback_button.h"
#include "game/devtools/launch/feedback_form.h"

namespace game {
namespace {

// The toggle paths are relative to the Options object, so ../FirstRun is its sibling under UI.
constexpr const char* kDialog = R"(
- name: UI
  components: [UIRoot: {}]
  children:
    - {name: FirstRun, components: [Widget: {}, UIToggle: {}]}
    - {name: Unlock, components: [Widget: {}, UIToggle: {}]}
    - {name: NoNet, components: [Widget: {}, UIToggle: {}]}
    - {name: Overlay, components: [Widget: {}, UIToggle: {}]}
    - name: Options
      components:
        - DevLaunchOptions: {firstRunToggle: ../FirstRun, unlockToggle: ../Unlock,
                             noInterneToggle: ../NoNet, debugOverlayToggle: ../Overlay}
)";

TEST(DevLaunchOptions, AFirstRunWipesEverySettingAndThenWritesTheSwitches) {
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  // No toggle stands for PrevPID, so only the wipe can remove it. unlock_levels does have one,
  // which picks up the stored 1 when the scene starts.
  settings.SetString("PrevPID", "someone");
  settings.SetInt("unlock_levels", 1);
  engine::TestScene scene(kDialog);
  scene.RunTicks(1);
  EXPECT_TRUE(scene["UI/Unlock"].GetComponent<engine::UIToggle>()->value())
      << "shows what is stored";
  scene["UI/FirstRun"].GetComponent<engine::UIToggle>()->SetValue(true);
  scene["UI/NoNet"].GetComponent<engine::UIToggle>()->SetValue(true);
  auto& options = *scene["UI/Options"].GetComponent<DevLaunchOptions>();
  options.ApplyOptions();
  // The fallbacks "gone" and 7 are values that no switch writes, so they reveal a missing key.
  // unlock_levels reads 1 because its toggle was still on and was written after the wipe; in the
  // opposite order it would read 7.
  EXPECT_EQ(settings.GetString("PrevPID", "gone"), "gone");
  EXPECT_EQ(settings.GetInt("unlock_levels", 7), 1);
  EXPECT_EQ(settings.GetInt("sim_no_net", 7), 1);
  // The test neither stores this setting nor touches its toggle, so what is written is the state
  // the toggle took from the build.
  EXPECT_EQ(settings.GetInt("SHOW_DEBUG_OVERLAY", 7), QLConfig::ShowDebugOverlay() ? 1 : 0)
      << "the overlay toggle showed what the build has";
  EXPECT_TRUE(options.Dismissed());
}

// A feedback form with its text box and the alert that says where the report went.
constexpr const char* kFeedbackForm = R"(
    - name: UI
      components: [UIRoot: {}]
      children:
        - name: Form
          active: false
          children:
            - name: Text
              components: [UILabel: {width: 300, height: 40}, UIInput: {label: .}]
        - {name: Alert, active: false, components: [UILabel: {}]}
        - name: Feedback
          components: [FeedbackForm: {form: ../Form, text: ../Form/Text, alert: ../Alert,
                                      alertText: ../Alert}]
  )";

TEST(FeedbackForm, SendingWritesTheTextWithTheVersionAndSaysWhere) {
  engine::TestScene scene(kFeedbackForm);
  auto& form = *scene["UI/Feedback"].GetComponent<FeedbackForm>();
  form.Open();
  EXPECT_TRUE(form.isOpen());
  scene["UI/Form/Text"].GetComponent<engine::UIInput>()->SetValue("The rotor is too loud");
  // Send does all its work within the call: with no tick in between, the form is closed, the alert
  // is open and the path of the report is known.
  form.Send();
  EXPECT_FALSE(form.isOpen());
  EXPECT_TRUE(form.alertOpen());
  ASSERT_FALSE(form.lastSent().empty());
  std::stringstream written;
  written << std::ifstream(form.lastSent()).rdbuf();
  EXPECT_NE(written.str().find("The rotor is too loud"), std::string::npos);
  EXPECT_NE(written.str().find("version: "), std::string::npos);
}

// The three reports are sent without a tick or a wait between them, so a file name made from the
// time in seconds alone would repeat and one report would replace another.
TEST(FeedbackForm, KeepsEachReportOfTheSameSecondInAFileOfItsOwn) {
  engine::TestScene scene(kFeedbackForm);
  auto& form = *scene["UI/Feedback"].GetComponent<FeedbackForm>();
  auto& text = *scene["UI/Form/Text"].GetComponent<engine::UIInput>();
  const std::vector<std::string> reports = {"first", "second", "third"};
  // A set folds equal paths together, so a reused name shows up as fewer than three entries.
  std::set<std::filesystem::path> files;
  for (const std::string& report : reports) {
    form.Open();
    text.SetValue(report);
    form.Send();
    files.insert(form.lastSent());
  }
  ASSERT_EQ(files.size(), reports.size()) << "each report has a file of its own";
  // The set is sorted by path, which need not be the order of sending. The texts are therefore
  // joined and searched as a whole, and the line breaks around each report show that it stands on
  // a line of its own.
  std::string everything;
  for (const std::filesystem::path& file : files) {
    std::stringstream written;
    written << std::ifstream(file).rdbuf();
    everything += written.str();
  }
  for (const std::string& report : reports)
    EXPECT_NE(everything.find("\n" + report + "\n"), std::string::npos) << report;
}

TEST(FeedbackButton, ExistsOnlyWithTheFormAndHidesWhileItIsOpen) {
  engine::TestScene scene(R"(
    - name: UI
      components: [UIRoot: {}]
      children:
        - {name: Form, active: false}
        - {name: Blocker, active: false}
        - {name: Feedback, components: [FeedbackForm: {form: ../Form}]}
        - name: Button
          components:
            - Widget: {width: 100, height: 40}
            - FeedbackButton: {feddbackForm: ../Feedback, widgetOverlay: ../Blocker, mode: AnyTime}
  )");
  scene.RunTicks(1);
  // Without the form in the build, the first tick removes the button and also the overlay object
  // that it was given.
  if (!QLConfig::ShowFeedBackForm) {
    EXPECT_EQ(scene.Find("UI/Button"), nullptr);
    EXPECT_EQ(scene.Find("UI/Blocker"), nullptr);
    return;
  }
  EXPECT_EQ(scene["UI/Button"].GetComponent<engine::Widget>()->alpha(), 1);
  scene["UI/Button"].GetComponent<FeedbackButton>()->ShowForm();
  // The button learns of the form's state in its own tick, so neither its alpha nor the blocker is
  // checked before one has run.
  scene.RunTicks(1);
  EXPECT_EQ(scene["UI/Button"].GetComponent<engine::Widget>()->alpha(), 0);
  EXPECT_TRUE(scene["UI/Blocker"].active()) << "the overlay keeps clicks from the game";
  // Cancelling has to bring the button back just as a form that was never opened would leave it:
  // alpha 1 and the blocker off.
  scene["UI/Feedback"].GetComponent<FeedbackForm>()->Cancel();
  scene.RunTicks(1);
  EXPECT_EQ(scene["UI/Button"].GetComponent<engine::Widget>()->alpha(), 1);
  EXPECT_FALSE(scene["UI/Blocker"].active());
}

}  // namespace
}  // namespace game
