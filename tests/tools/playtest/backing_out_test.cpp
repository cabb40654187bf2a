// Escape on the keyboard, or the pad's back button (B), backs out of the quit dialog of the
// title. The consent dialog of a first start and the flight school's question of how to fly
// stay until they are answered: backing out only keeps the focus in the dialog, it picks no
// controls and does not pause the level (although Escape is also the pause key), and the
// player's own press of a button goes on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/frontend/dialogs/legal_pop_up.h"
#include "game/frontend/title/quit_button_with_popup.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kEscape = 27;
constexpr int kReturn = 13;
constexpr long kReadingTicks = 60;  // a dialog is looked at for a second before backing out

// Backs out of whatever dialog has the key focus, once it has been up a while; touches nothing
// else, but for pressing the button in focus of the consent dialog or of the question once
// backing out of it has failed.
class BackingOutPilot : public Pilot {
 public:
  explicit BackingOutPilot(bool pad) : pad_(pad) {}

  void Fly(Cockpit& cockpit) override {
    VirtualDevices& hands = cockpit.hands();
    if (held_) {
      hands.PadButtonState(VirtualDevices::PadButton::A, false);
      hands.PadButtonState(VirtualDevices::PadButton::B, false);
      held_ = false;
    }
    const engine::SceneObject* focus = cockpit.selectedWidget();
    if (!focus || !focus->active() || !InADialog(*focus)) {
      since_ = 0;
      return;
    }
    if (++since_ < kReadingTicks) return;
    since_ = 0;
    const bool answered = InTheConsent(*focus) || InTheQuestion(*focus);
    if (answered && backedOut_ == focus->parent()) {
      if (InTheConsent(*focus)) confirmedConsent_ = true;
      if (InTheQuestion(*focus)) answeredQuestion_ = true;
      if (pad_)
        hands.PadButtonState(VirtualDevices::PadButton::A, true);
      else
        hands.Tap(kReturn);
      held_ = pad_;
      return;
    }
    if (answered) backedOut_ = focus->parent();
    if (pad_) {
      hands.PadButtonState(VirtualDevices::PadButton::B, true);
      held_ = true;
    } else {
      hands.Tap(kEscape);
    }
  }

  bool confirmedConsent() const { return confirmedConsent_; }
  bool answeredQuestion() const { return answeredQuestion_; }

 private:
  static bool InTheConsent(const engine::SceneObject& focus) {
    for (const engine::SceneObject* at = &focus; at; at = at->parent())
      if (at->GetComponent<game::LegalPopUp>()) return true;
    return false;
  }
  static bool InTheQuestion(const engine::SceneObject& focus) {
    for (const engine::SceneObject* at = &focus; at; at = at->parent())
      if (at->name() == "ControlSchemeSelectionPopUp") return true;
    return false;
  }
  static bool InADialog(const engine::SceneObject& focus) {
    for (const engine::SceneObject* at = &focus; at; at = at->parent())
      if (at->GetComponent<game::LegalPopUp>() || at->name() == "QuitPopUp" ||
          at->name() == "ControlSchemeSelectionPopUp")
        return true;
    return false;
  }

  bool pad_;
  bool held_ = false;
  const engine::SceneObject* backedOut_ = nullptr;  // the buttons of the dialog backed out of
  bool confirmedConsent_ = false;
  bool answeredQuestion_ = false;
  long since_ = 0;
};

struct Seen {
  bool consentDismissed = false;
  bool consentDismissedByBackingOut = false;
  bool questionUp = false;
  bool questionClosed = false;
  bool questionClosedByBackingOut = false;
  bool schemeChangedUnanswered = false;  // while the question was up and not yet answered
  bool pausedMeanwhile = false;
  std::string schemeBefore;
  std::string schemeAfter;  // once the question is answered
  bool quitDialogUp = false;
  bool quitDialogClosed = false;
  bool quitAsked = false;
};

std::string SchemeInForce() {
  const game::ControlManager* controls = game::ControlManager::instance.TryGet();
  const game::ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  return scheme ? std::string(engine::EnumName(scheme->enumID)) : "";
}

Seen BackOutOfEverything(bool pad) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.hands = pad ? "pad" : "keys";
  options.seconds = 120;
  options.dataDir = (engine::DataFolder() / (pad ? "pad" : "keys")).string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<BackingOutPilot>(pad);
  const BackingOutPilot* hands = pilot.get();
  session.UsePilot(std::move(pilot));
  Seen seen;
  bool leftForTheTitle = false;
  session.afterTick = [&](engine::World& world) {
    for (const game::LegalPopUp* legal : world.FindObjectsOfType<game::LegalPopUp>(true))
      if (legal->Dismissed() && !seen.consentDismissed) {
        seen.consentDismissed = true;
        seen.consentDismissedByBackingOut = !hands->confirmedConsent();
      }
    const game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    const bool questionNow = world.FindObjectOfType<game::SelectControlSchemeButton>() != nullptr;
    if (questionNow && !seen.questionUp) seen.schemeBefore = SchemeInForce();
    if (questionNow) seen.questionUp = true;
    if (questionNow && !hands->answeredQuestion() && SchemeInForce() != seen.schemeBefore)
      seen.schemeChangedUnanswered = true;
    if (seen.questionUp && !questionNow && !seen.questionClosed) {
      seen.questionClosed = true;
      seen.questionClosedByBackingOut = !hands->answeredQuestion();
      seen.schemeAfter = SchemeInForce();
    }
    if (seen.questionUp && level && level->levelState == game::LevelState::Paused)
      seen.pausedMeanwhile = true;
    game::GameManager* manager = game::GameSystems::GameManager();
    // Once the question is behind, the player leaves for the title and asks to quit there.
    if (seen.questionClosed && !leftForTheTitle && manager && level &&
        level->levelState == game::LevelState::Ingame) {
      leftForTheTitle = true;
      manager->QuitLevelAndReturnToMainMenu();
    }
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    game::QuitButtonWithPopup* quit = world.FindObjectOfType<game::QuitButtonWithPopup>();
    if (leftForTheTitle && !seen.quitAsked && quit && screens && !screens->screenChangeInProgress &&
        screens->currentScreenType == game::ScreenManager::ScreenTypes::Title) {
      seen.quitAsked = true;
      quit->object().Send("OnClick");
    }
    if (quit && quit->displayingPopUp()) seen.quitDialogUp = true;
    if (seen.quitDialogUp && quit && !quit->displayingPopUp()) seen.quitDialogClosed = true;
  };
  session.Run([](const LevelReport&) {});
  return seen;
}

void ExpectEveryDialogBackedOutOf(const Seen& seen) {
  EXPECT_TRUE(seen.consentDismissed) << "the consent dialog stayed after its button was pressed";
  EXPECT_FALSE(seen.consentDismissedByBackingOut) << "backing out answered the consent dialog";
  ASSERT_TRUE(seen.questionUp) << "the flight school never asked how to fly";
  EXPECT_TRUE(seen.questionClosed) << "the question stayed after it was answered";
  EXPECT_FALSE(seen.questionClosedByBackingOut) << "backing out answered the question";
  EXPECT_FALSE(seen.schemeChangedUnanswered) << "backing out changed the controls";
  // The question opens on the scheme in force, and the player confirms the button in focus.
  EXPECT_FALSE(seen.schemeBefore.empty());
  EXPECT_EQ(seen.schemeAfter, seen.schemeBefore) << "the answer is not the button in focus";
  EXPECT_FALSE(seen.pausedMeanwhile) << "backing out of the question paused the level";
  ASSERT_TRUE(seen.quitDialogUp) << "the quit dialog never came up";
  EXPECT_TRUE(seen.quitDialogClosed) << "the quit dialog stayed";
}

TEST(BackingOut, EscapeClosesTheQuitDialogButNeitherTheConsentNorTheQuestionOfHowToFly) {
  const Seen seen = BackOutOfEverything(false);
  ExpectEveryDialogBackedOutOf(seen);
  EXPECT_EQ(seen.schemeAfter, "KeyboardMouse");
}

TEST(BackingOut, ThePadsBackButtonClosesTheQuitDialogButNeitherTheConsentNorTheQuestion) {
  const Seen seen = BackOutOfEverything(true);
  ExpectEveryDialogBackedOutOf(seen);
  EXPECT_EQ(seen.schemeAfter, "XboxController") << "a pad player confirms the pad";
}

}  // namespace
}  // namespace playtest
