// The actions that scripted states are built from: sound, panels, dialogs and units.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/services/dependency_locator.h"
#include "game/frontend/dialogs/dialog_base_class.h"
#include "game/level/actions/mute_audio_category_action.h"
#include "game/level/actions/play_audio_action.h"
#include "game/level/actions/setup_waypoint_ai_action.h"
#include "game/level/actions/tween_canvas_widget_alpha.h"
#include "game/level/actions/un_mute_audio_category_action.h"
#include "game/level/actions/wait_for_dialog_to_be_dismissed_action.h"
#include "game/services/i_remote_settings.h"
#include "game/world/navigation/simple_propulsion.h"

namespace game {

// A dialog for the waiting action to watch.
class Notice : public DialogBaseClass {
 public:
  static void Describe(engine::Type<Notice>&) {}
};
REGISTER_COMPONENT(Notice, engine::Component);

namespace {

using engine::TestScene;
using Status = StateAction::State;

// A silent audio manager with one category and two one-second items, one of them a loop.
struct Sounds {
  // Built on the scene's world, so each test declares its Sounds after the scene: locals are
  // destroyed in reverse order, and the audio goes before the world it uses.
  explicit Sounds(TestScene& scene) : audio(scene.world(), engine::Audio::Output::None) {
    audio.AddCategory("IngameAudio");
    Add("Beep", false);
    Add("Drone", true);
  }
  void Add(const std::string& name, bool loop) {
    engine::AudioItem item;
    item.name = name;
    // 48000 samples on one channel at 48000 a second make exactly one second, the length that the
    // 0.9 s and 0.2 s windows below are cut for.
    item.clip = engine::Asset<engine::AudioClip>(
        engine::AudioClip::FromSamples(std::vector<std::int16_t>(48000, 1000), 1, 48000), name);
    item.category = "IngameAudio";
    item.loop = loop;
    audio.AddItem(item);
  }
  engine::Audio audio;
};

// Needs an object named State in the scene. Each call adds a new component, so an action that is
// to run again is kept by reference and reset.
template <typename Action>
Action& ActionOn(TestScene& scene) {
  return scene["State"].AddComponent<Action>();
}

TEST(PlayAudioAction, IsReadyWhenItPlaysOrWhenItHasEnded) {
  TestScene scene("{name: State}");
  Sounds sounds(scene);
  auto& play = ActionOn<PlayAudioAction>(scene);
  play.nameOfAudioItem = "Beep";
  play.Execute();
  // Without waitForFinish the action is done as soon as the sound has started, here while it is
  // still playing.
  EXPECT_EQ(play.state, Status::Executed);
  EXPECT_TRUE(sounds.audio.IsPlaying("Beep"));

  // A reset readies the action for another Execute but leaves its authored fields alone: "Beep"
  // still stands here, and waitForFinish still holds for the loop further down.
  play.ResetComponent();
  play.waitForFinish = true;
  play.Execute();
  // In progress up to 0.9 s and executed by 1.1 s, either side of the clip's one second.
  EXPECT_TRUE(scene.Throughout(0.9f, [&] { return play.state == Status::InProgress; }));
  EXPECT_TRUE(scene.Eventually(0.2f, [&] { return play.state == Status::Executed; }));

  play.ResetComponent();
  play.nameOfAudioItem = "Drone";  // a loop never ends
  play.Execute();
  EXPECT_TRUE(scene.Throughout(3, [&] { return play.state == Status::InProgress; }));
}

TEST(PlayAudioAction, GoesOnWithAnErrorWhenNothingCanPlay) {
  TestScene scene("{name: State}");
  Sounds sounds(scene);
  // The loop is already playing and the action may not restart it, so its own attempt yields no
  // sound. It logs the error and still counts as executed, so a script does not hang on it.
  sounds.audio.Play("Drone");
  auto& play = ActionOn<PlayAudioAction>(scene);
  play.nameOfAudioItem = "Drone";
  play.restartIfAlreadyPlaying = false;
  // Announced before Execute, because the error is logged during that call. The text ends with the
  // name of the object that carries the action.
  engine::ExpectErrorLog(
      "No AudioObject Recieved when trying to play: Drone from game object: State");
  play.Execute();
  EXPECT_EQ(play.state, Status::Executed);
  // The one sound is the loop started by the test; the action added no second one.
  EXPECT_EQ(sounds.audio.playing().size(), 1u);
}

TEST(AudioCategoryActions, MuteWaitsForSilenceAndUnMuteOfAnAudibleCategoryIsReadyAtOnce) {
  TestScene scene("{name: State}");
  Sounds sounds(scene);
  auto& unmute = ActionOn<UnMuteAudioCategoryAction>(scene);
  unmute.categoryName = "IngameAudio";
  // The category is audible from the start, so there is no fade to wait for and the action is done
  // within the call.
  unmute.Execute();
  EXPECT_EQ(unmute.state, Status::Executed);

  auto& mute = ActionOn<MuteAudioCategoryAction>(scene);
  mute.categoryName = "IngameAudio";
  mute.fadeDuration = 1;
  mute.waitForFadeToFinish = true;
  mute.Execute();
  EXPECT_TRUE(scene.Throughout(0.9f, [&] { return mute.state == Status::InProgress; }));
  EXPECT_TRUE(scene.Eventually(0.2f, [&] { return mute.state == Status::Executed; }));
  EXPECT_TRUE(sounds.audio.muted("IngameAudio"));

  // The same action again, but now on a category that is really muted: this time it stays in
  // progress until its half-second fade is over.
  unmute.ResetComponent();
  unmute.fadeDuration = 0.5f;
  unmute.waitForFadeToComplete = true;
  unmute.Execute();
  EXPECT_EQ(unmute.state, Status::InProgress);
  EXPECT_TRUE(scene.Eventually(0.6f, [&] { return unmute.state == Status::Executed; }));
  EXPECT_FALSE(sounds.audio.muted("IngameAudio"));
}

TEST(TweenCanvasWidgetAlpha, SwitchesThePanelOffOnlyWhenFadedToNothing) {
  struct Case {
    float to;
    bool disableWhenHidden;
    bool activeAfter;
  };
  // Only a fade to 0 with the flag set switches the panel off. An end value of 0.01 is nearly
  // invisible but not hidden, and without the flag even 0 leaves the panel active.
  for (const Case& c : {Case{0, true, false}, Case{0.01f, true, true}, Case{0, false, true}}) {
    TestScene scene(R"(
- {name: State, active: false}
- {name: Panel, components: [UIPanel: {alpha: 1}]}
)");
    auto& fade = ActionOn<TweenCanvasWidgetAlpha>(scene);
    fade.target = scene["Panel"].GetComponent<engine::UIPanel>();
    fade.fromAlpha = 0.5f;
    fade.targetAlpha = c.to;
    fade.duration = 1;
    fade.disableWidgetIfHidden = c.disableWhenHidden;
    // State starts inactive so that the fields can be filled in first. Switching it on already
    // puts the panel at 0.5, before Execute and although the panel was authored with 1.
    scene["State"].SetActive(true);
    EXPECT_FLOAT_EQ(fade.target->alpha, 0.5f) << "each entry starts from fromAlpha";
    fade.Execute();
    // The panel takes no input while it fades and gets it back at the end, even in the first case,
    // where it has been switched off by then.
    EXPECT_FALSE(fade.target->interactable);
    ASSERT_TRUE(scene.Eventually(1.2f, [&] { return fade.state == Status::Executed; }));
    EXPECT_NEAR(fade.target->alpha, c.to, 1e-4f);
    EXPECT_EQ(scene["Panel"].activeSelf(), c.activeAfter) << c.to;
    EXPECT_TRUE(fade.target->interactable);
  }
}

TEST(WaitForDialogToBeDismissedAction, GoesOnAfterItsTimeOutOrWhenTheDialogIsDismissed) {
  TestScene scene("{name: State}");
  auto& dialog = scene["State"].AddComponent<Notice>();
  auto& wait = ActionOn<WaitForDialogToBeDismissedAction>(scene);
  wait.dialog = &dialog;
  wait.timeOut = 2;
  wait.Execute();
  EXPECT_TRUE(scene.Throughout(1.9f, [&] { return wait.state == Status::InProgress; }));
  EXPECT_TRUE(scene.Eventually(0.2f, [&] { return wait.state == Status::Executed; }));
  EXPECT_FALSE(dialog.Dismissed()) << "the time-out does not close the dialog";

  wait.ResetComponent();
  // A time-out of 0 means no limit: the action is still waiting after 5 s, and only the dismissal
  // ends it.
  wait.timeOut = 0;
  wait.Execute();
  EXPECT_TRUE(scene.Throughout(5, [&] { return wait.state == Status::InProgress; }));
  dialog.Dismiss();
  EXPECT_TRUE(scene.Eventually(0.1f, [&] { return wait.state == Status::Executed; }));
}

class RemoteSettings : public IRemoteSettings {
 public:
  std::map<std::string, std::string> values;
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
  }
};

TEST(SetupWaypointAIAction, GivesAUnitItsRouteAndTheTopSpeedThatTheRemoteSettingsSay) {
  auto remote = std::make_shared<RemoteSettings>();
  // The key ends in the unit's kind or its name, in capitals: Freighter is found through its
  // CargoShip component, Tug_2 through its object name. The "0" is a real setting and must not be
  // taken for a missing one.
  remote->values["_AI_UNIT_SPEED_CARGOSHIP"] = "0";
  remote->values["_AI_UNIT_SPEED_TUG_2"] = "7.5";
  DependencyLocator::Register<IRemoteSettings>(remote);
  TestScene scene(R"(
- {name: State}
- name: Freighter
  components: [CargoShip, SimplePropulsion: {maxVelocity: 1, acceleration: 2}, WaypointAI]
- name: Tug_2
  components: [SimplePropulsion: {maxVelocity: 1, acceleration: 2}, WaypointAI]
- name: Barge
  components: [SimplePropulsion: {maxVelocity: 1, acceleration: 2}, WaypointAI]
- {name: A, position: [0, 0, 100]}
- {name: B, position: [0, 0, 200]}
)");
  struct Case {
    const char* unit;
    float topSpeed;
  };
  // Freighter ends at 0 and Tug_2 at 7.5, both from the settings. Barge has no entry, so it gets
  // the action's own newTopSpeed of 12. All three start with a maxVelocity of 1, so an untouched
  // unit would show.
  for (const Case& c : {Case{"Freighter", 0}, Case{"Tug_2", 7.5f}, Case{"Barge", 12}}) {
    auto& setup = ActionOn<SetupWaypointAIAction>(scene);
    setup.waypointAI = scene[c.unit].GetComponent<WaypointAI>();
    setup.newWaypoints = {&scene["A"], &scene["B"]};
    setup.newTopSpeed = 12;
    setup.applyThrottleLevel = true;
    setup.newThrottleLevel = 0.5f;
    setup.sendUnitEnroute = true;
    setup.Execute();
    // No tick runs after Execute: route, speed, throttle and the Enroute state are all set within
    // the call.
    EXPECT_EQ(setup.state, Status::Executed) << c.unit;
    EXPECT_FLOAT_EQ(scene[c.unit].GetComponent<SimplePropulsion>()->maxVelocity, c.topSpeed)
        << c.unit;
    const WaypointAI& unit = *setup.waypointAI;
    EXPECT_EQ(unit.wayPoints.size(), 2u);
    EXPECT_FLOAT_EQ(unit.targetThrottleLevel, 0.5f);
    EXPECT_EQ(unit.state, WaypointAI::State::Enroute);
  }
}

}  // namespace
}  // namespace game
