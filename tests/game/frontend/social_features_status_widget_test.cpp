/*
 * The sign-in panel is pressed and timed against two game services: the device's own, and one
 * whose answer, delay and final state each test sets. Both fixtures register their service once
 * the rig is built; the phone fixture then reopens the panel through Open, so that it chooses its
 * display under the conditions just set. Tests then run the scene until a display changes, and
 * compare the time that took with the panel's display time of two seconds.
 */
#include "game/frontend/social/social_features_status_widget.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_label.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/services/social/device_game_service.h"
#include "menu_rig.h"

namespace game {
namespace {

// The sign-in panel of the high scores, with the device's own game service behind it.
class SocialFeaturesStatusWidgetTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the rig and its panel already exist when the
  // service is registered.
  SocialFeaturesStatusWidgetTest() { DependencyLocator::Register<ISocialService>(social); }
  SocialFeaturesStatusWidget& widget() {
    return *rig->menu().GetComponent<SocialFeaturesStatusWidget>();
  }
  bool shown(const char* display) {
    return rig->scene[std::string("Menu/") + display].activeSelf();
  }

  // Declared before the rig and so destroyed after it. The test keeps its own pointer to ask the
  // service directly whether the sign-in went through.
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
  // The clock is read before the press, so the measured time covers the whole stay of the
  // connecting display.
  const double pressed = engine::Time::realTime();
  widget().EnableSocialFeatures();
  EXPECT_TRUE(shown("Connecting"));
  widget().EnableSocialFeatures();  // a second press while signing in is ignored
  EXPECT_TRUE(rig->scene.Eventually(5, [&] { return !widget().Visible(); }));
  EXPECT_TRUE(social->IsAuthenticated());
  // At least the display time, then a second more.
  EXPECT_GE(engine::Time::realTime() - pressed, 2.9);
}

// A game service whose sign-in answers `answer` some game time after it is asked, and whose
// state afterwards is whatever the test makes it.
class ScriptedSignIn : public ISocialService {
 public:
  // The service counts as initialized from the start, which leaves the sign-in as the one thing to
  // script.
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  // Online and local sign-ins both count; None and UnSuccessful both mean signed out.
  bool IsAuthenticated() const override {
    return state == game::AuthenticationState::AuthenticatedOnline ||
           state == game::AuthenticationState::AuthenticatedLocal;
  }
  game::AuthenticationState AuthenticationState() const override { return state; }
  // The state changes before the answer is returned, so whoever awaits the login finds the two
  // together. Both are read after the delay, and they are independent: a login can answer true and
  // still end UnSuccessful.
  engine::Task<bool> Login() override {
    co_await engine::Seconds(answerAfter);
    state = stateAfter;
    co_return answer;
  }

  bool answer = true;
  // Counted from the moment the panel asks, not from the press. The panel asks about a second
  // after the press, which gives the 1.2 s named in a test below.
  float answerAfter = 0.2f;
  game::AuthenticationState state = game::AuthenticationState::None;
  game::AuthenticationState stateAfter = game::AuthenticationState::AuthenticatedOnline;
};

// The same panel with its texts, on a phone whose game service the test scripts.
class SignInOnAPhoneTest : public ::testing::Test {
 protected:
  SignInOnAPhoneTest() {
    DependencyLocator::Register<ISocialService>(social);
    // On the rig's own platform the panel shows nothing, as the first fixture checks, so a phone
    // is set before Open is called.
    GameSystems::instance->currentPlatform = Platform::AndroidMobile;
  }
  void Open(bool online) {
    // Offline is played by leaving the verifier out, not by one that reports a lost connection.
    if (online)
      rig.scene.world().CreateObject("Reachability").AddComponent<InternetReachabilityVerifier>();
    // The panel first opened while the rig was being built, before the service, the platform and
    // the verifier were in place. Switching it off and on makes it choose its display again.
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
  }
  SocialFeaturesStatusWidget& widget() {
    return *rig.menu().GetComponent<SocialFeaturesStatusWidget>();
  }
  bool shown(const char* display) { return rig.scene[std::string("Menu/") + display].activeSelf(); }
  std::string alert() {
    return rig.scene["Menu/Alert/Text"].GetComponent<engine::UILabel>()->text();
  }
  // Seconds of game time until `display` is no longer shown.
  float SecondsUntilHidden(const char* display) {
    // A display already hidden gives about 0. One that stays up ends the wait at ten seconds, and
    // that figure then fails the caller's comparison.
    const double from = engine::Time::gameTime();
    rig.scene.Eventually(10, [&] { return !shown(display); });
    return static_cast<float>(engine::Time::gameTime() - from);
  }

  std::shared_ptr<ScriptedSignIn> social = std::make_shared<ScriptedSignIn>();
  MenuRig rig{R"(
    name: SignIn
    components:
      - SocialFeaturesStatusWidget: {alertWidget: Alert, alertTextLabel: Alert/Text,
                                     enableSocialFeaturesWidget: Enable,
                                     connectingWidget: Connecting, alertDisplayTime: 2,
                                     failedToLoginAlertText: {FieldID: Social_SignInFailed},
                                     noInternetAlertText: {FieldID: Social_NoInternet}}
    children:
      - {name: Alert, active: false, children: [{name: Text, components: [UILabel: {}]}]}
      - {name: Enable, active: false}
      - {name: Connecting, active: false}
  )"};
};

TEST_F(SignInOnAPhoneTest, OfflineItSaysSoForItsTimeAndThenStandsAside) {
  Open(false);
  EXPECT_TRUE(shown("Alert"));
  EXPECT_EQ(alert(), "No internet connection");
  EXPECT_FALSE(shown("Enable"));
  EXPECT_NEAR(SecondsUntilHidden("Alert"), 2, 0.1);
  EXPECT_FALSE(widget().Visible());
}

TEST_F(SignInOnAPhoneTest, OnlineAndSignedOutItInvitesTheSignIn) {
  Open(true);
  EXPECT_TRUE(shown("Enable"));
  EXPECT_FALSE(shown("Alert"));
  EXPECT_FALSE(shown("Connecting"));
}

TEST_F(SignInOnAPhoneTest, ASignInThatEndsUnsuccessfulClosesConnectingAndSaysItFailed) {
  Open(true);
  // The answer stays true here, so the failure can be told only from the state the service ends
  // in.
  social->stateAfter = AuthenticationState::UnSuccessful;
  widget().EnableSocialFeatures();
  EXPECT_TRUE(shown("Connecting"));
  EXPECT_FALSE(shown("Enable"));
  // Answered 1.2 s after the press; connecting stays its 2 s, then one more.
  EXPECT_NEAR(SecondsUntilHidden("Connecting"), 3, 0.1);
  EXPECT_TRUE(shown("Alert"));
  EXPECT_EQ(alert(), "Sign-in failed. Please try again later.");
  // The alert's own two seconds are timed from the moment the connecting display has gone.
  EXPECT_NEAR(SecondsUntilHidden("Alert"), 2, 0.1);
}

TEST_F(SignInOnAPhoneTest, ARefusedSignInSaysItFailedThenInvitesAgain) {
  Open(true);
  // The reverse of the test before: the answer is a refusal, and the state goes back to plain
  // signed out, from which the player can be invited again.
  social->answer = false;
  social->stateAfter = AuthenticationState::None;
  widget().EnableSocialFeatures();
  ASSERT_TRUE(rig.scene.Eventually(3, [&] { return shown("Alert"); }));
  EXPECT_FALSE(shown("Connecting")) << "not left connecting for ever";
  EXPECT_EQ(alert(), "Sign-in failed. Please try again later.");
  // The invitation returns only after the alert has had its two seconds, so the wait allows three.
  EXPECT_TRUE(rig.scene.Eventually(3, [&] { return shown("Enable"); }));
  EXPECT_FALSE(shown("Alert"));
}

}  // namespace
}  // namespace game
