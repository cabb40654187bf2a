/*
 * Exercises small interface components one at a time: a counter, labels filled from the text
 * table, fading views, the start-up status line, a question dialog and a picture fade. Each test
 * builds a short scene, triggers the component through its methods, a message or loaded texts, and
 * reads the label, alpha or state that results. Waiting is done by running ticks or seconds, so
 * checks placed right after a call show what happens without any frame passing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/widget.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/game_system_message_loading_update.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/frontend/canvas/base_view.h"
#include "game/frontend/canvas/canvas_group_view.h"
#include "game/frontend/canvas/gui_texture_transition.h"
#include "game/frontend/dialogs/loading_screen_social_pop_up.h"

namespace game {
namespace {

// The object at the path must carry a UILabel, since the component is used without a check.
std::string Text(engine::TestScene& scene, const char* path) {
  return scene[path].GetComponent<engine::UILabel>()->text();
}

TEST(CounterText, CountsDownAStepASecondAndClearsWhenDone) {
  engine::TestScene scene(R"(
    name: Count
    components:
      - UILabel: {}
      - CounterText: {startCount: 3, endCount: 1, startDelay: 0, countInterval: 1,
                      hideTextAfterFinish: true}
  )");
  // With no start delay the first step is taken as the scene starts, so the count of 3 already
  // reads 2 before any time is run.
  EXPECT_EQ(Text(scene, "Count"), "2");
  // Slightly more than one interval, so that rounding of frame times cannot leave the step out,
  // yet too short for two steps. The first run goes from 2 to 1, the second from the end count to
  // an empty label.
  scene.RunSeconds(1.05f);
  EXPECT_EQ(Text(scene, "Count"), "1");
  scene.RunSeconds(1.05f);
  EXPECT_EQ(Text(scene, "Count"), "");
}

TEST(AssignTextDataBaseText, FillsItsTextOnceTheTextsAreLoadedAndKeepsItForAMissingKey) {
  // Another part of the start-up is loading the texts as the heading is shown.
  TextDatabase::state = TextDatabase::State::Loading;
  engine::TestScene scene(R"(
    - name: Heading
      components:
        - UILabel: {text: authored}
        - AssignTextDataBaseText: {forceUpper: true, textDatabaseEntry: {FieldID: Menu_Options}}
    - name: Missing
      components:
        - UILabel: {text: authored}
        - AssignTextDataBaseText: {textDatabaseEntry: {FieldID: Menu_Nothing}}
  )");
  scene.library().AddDataText("TextDatabase", R"(
    type: TextDatabase
    dataArray: [{FieldID: Menu_Options, English: [Options]}]
  )");
  // The table is in the library by now, but the state still says Loading. The labels wait for the
  // state and not for the data.
  scene.RunTicks(3);
  EXPECT_EQ(Text(scene, "Heading"), "authored") << "waits for the texts";

  // One missing key logs two errors. Both are announced before the load, because the lookup runs
  // in the ticks that follow it.
  engine::ExpectErrorLog("Failed Fetching : Menu_Nothing");
  engine::ExpectErrorLog("failed getting any text for Field ID: Menu_Nothing");
  TextDatabase::LoadDatabase();
  scene.RunTicks(2);
  EXPECT_EQ(Text(scene, "Heading"), "OPTIONS");
  EXPECT_EQ(Text(scene, "Missing"), "authored");
}

TEST(CanvasGroupView, FadesItsPanelAndAViewOfNoKindRefuses) {
  engine::TestScene scene(R"(
    - name: View
      components: [UIPanel: {alpha: 0}, CanvasGroupView: {fadeInDuration: 0.5}]
    - name: Plain
      components: [BaseView: {}]
  )");
  auto& view = *scene["View"].GetComponent<CanvasGroupView>();
  // Reads the panel anew at each call, so the same lambda serves before and after the fades.
  auto alpha = [&] { return scene["View"].GetComponent<engine::UIPanel>()->alpha; };
  engine::Task<> shown = view.Show(true);
  EXPECT_FALSE(shown.done());
  EXPECT_TRUE(scene.Eventually(1.0f, [&] { return shown.done(); }));
  EXPECT_EQ(alpha(), 1.0f);
  engine::Task<> hidden = view.Hide(false);
  EXPECT_TRUE(hidden.done()) << "without a fade it is done in the same frame";
  EXPECT_EQ(alpha(), 0.0f);

  engine::Task<> refused = scene["Plain"].GetComponent<BaseView>()->Show(false);
  // A view without a kind does not throw from Show itself. The task ends at once holding the
  // exception, and result() throws it, so the task must be done before it is asked.
  ASSERT_TRUE(refused.done());
  EXPECT_THROW(refused.result(), std::logic_error);
}

TEST(LoadingUpdateText, ShowsEachStartUpStage) {
  auto messages = std::make_shared<DefaultMessageService>();
  DependencyLocator::Register<IMessageService>(messages);
  engine::TestScene scene(R"(
    name: Status
    components: [UILabel: {text: authored}, LoadingUpdateText: {}]
  )");
  // The authored text is cleared at the start, before any message has come.
  EXPECT_EQ(Text(scene, "Status"), "");
  messages->Publish(
      Messages::GameSystemMessage_LoadingUpdate("Launching", "Wait for backend....", 0.5f));
  EXPECT_EQ(Text(scene, "Status"), "Launching - Wait for backend....");

  // Once the texts are in, each part speaks the player's language where the table has it.
  scene.library().AddDataText("TextDatabase", R"(
    type: TextDatabase
    dataArray:
      - {FieldID: Startup_Launching, English: [Launching], Spanish: [Iniciando]}
      - {FieldID: Startup_WaitForBackend, English: ["Waiting for the game's services..."],
         Spanish: ["Esperando los servicios del juego..."]}
  )");
  // The language is stored before the table is loaded, so that the load and the retold step both
  // find Spanish in force.
  LocalisationHelper::SaveToPlayerPrefs(Language::Spanish);
  TextDatabase::LoadDatabase();
  // The step told before the texts were in is told again in the player's language.
  EXPECT_TRUE(scene.Eventually(1.0f, [&] {
    return Text(scene, "Status") == "Iniciando - Esperando los servicios del juego...";
  }));
  messages->Publish(
      Messages::GameSystemMessage_LoadingUpdate("Launching", "Wait for a new step...", 0.6f));
  // Launching has an entry in the table and is translated; the new step has none and is shown as
  // it was sent.
  EXPECT_EQ(Text(scene, "Status"), "Iniciando - Wait for a new step...");
}

TEST(LoadingScreenSocialPopUp, StoresANoAndClosesAtOnceAndOpensAgainAfterAReset) {
  engine::TestScene scene(R"(
    name: Question
    components: [UIPanel: {}, LoadingScreenSocialPopUp: {dismissOnSelect: true}]
  )");
  // An empty table is enough: the dialog waits for the texts to be loaded, not for a certain
  // entry.
  scene.library().AddDataText("TextDatabase", "type: TextDatabase\ndataArray: []\n");
  auto& dialog = *scene["Question"].GetComponent<LoadingScreenSocialPopUp>();
  EXPECT_EQ(scene["Question"].GetComponent<engine::UIPanel>()->alpha, 0.0f);
  EXPECT_TRUE(scene.Eventually(1.0f, [&] {
    return scene["Question"].GetComponent<engine::UIPanel>()->alpha == 1.0f;
  })) << "fades in once the texts are there";

  dialog.SaveUseSocialUserPreference(false);
  EXPECT_TRUE(dialog.Dismissed());
  // The default of -1 tells a stored no, which is 0, from a preference that was never written.
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("USE_SOCIAL", -1), 0);
  dialog.ResetComponent();
  EXPECT_FALSE(dialog.Dismissed());
}

TEST(GUITextureTransition, FadesInFromBlackInEighteenFramesAndOutToNothing) {
  engine::TestScene scene(R"(
    name: Fade
    components: [GUITextureTransition: {}]
    children: [{name: A, components: [Widget: {}]}, {name: B, components: [Widget: {}]}]
  )");
  auto& fade = *scene["Fade"].GetComponent<GUITextureTransition>();
  fade.FadeIn();
  int frames = 0;
  // The limit of 100 keeps a fade that never ends from hanging the test; the count would then fail
  // the check for 18.
  while (fade.state != GUITextureTransition::State::Displaying && frames < 100) {
    scene.RunTicks(1);
    ++frames;
  }
  EXPECT_EQ(frames, 18);
  // A fully shown picture has a red value of 0.5 and not 1, so the fade from black ends at half.
  EXPECT_FLOAT_EQ(scene["Fade/B"].GetComponent<engine::Widget>()->color.r, 0.5f);

  fade.FadeOut();
  // A finished fade-out switches its own component off, which serves here as the sign that it is
  // done.
  EXPECT_TRUE(scene.Eventually(3.0f, [&] { return !fade.enabled(); }));
  EXPECT_EQ(fade.state, GUITextureTransition::State::Hidden);
  EXPECT_EQ(scene["Fade/A"].GetComponent<engine::Widget>()->alpha(), 0.0f);
}

TEST(GUITextureTransition, TheNewerFadeTakesOverAndOneWithoutPicturesDoesNothing) {
  engine::TestScene scene(R"(
    - name: Fade
      components: [GUITextureTransition: {}]
      children: [{name: A, components: [Widget: {}]}]
    - name: Empty
      components: [GUITextureTransition: {}]
  )");
  auto& fade = *scene["Fade"].GetComponent<GUITextureTransition>();
  fade.FadeIn();
  // Four ticks are well short of the 18 a full fade-in takes, so the fade-out starts while the
  // first fade is still running.
  scene.RunTicks(4);
  fade.FadeOut();  // halfway in
  EXPECT_TRUE(
      scene.Eventually(3.0f, [&] { return fade.state == GUITextureTransition::State::Hidden; }));
  EXPECT_EQ(scene["Fade/A"].GetComponent<engine::Widget>()->alpha(), 0.0f);

  auto& empty = *scene["Empty"].GetComponent<GUITextureTransition>();
  empty.FadeIn();
  scene.RunTicks(2);
  EXPECT_EQ(empty.state, GUITextureTransition::State::Hidden);
  empty.FadeOut();
  scene.RunTicks(2);
  // A fade-out that runs to its end disables the component, as the test above shows. Here there is
  // no picture to fade, so it stays enabled.
  EXPECT_TRUE(empty.enabled());
}

}  // namespace
}  // namespace game
