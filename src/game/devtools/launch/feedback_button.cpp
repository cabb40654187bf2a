/*
 * Chooses in Update whether the button is seen and whether the overlay and the input catcher are
 * on. The form is asked first: while it or its alert is open, the button is transparent and both
 * helper objects are on. Otherwise Hidden weighs the mode against the game's state. Hiding changes
 * the widget's alpha and leaves the object itself active.
 */
#include "game/devtools/launch/feedback_button.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/widget.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/devtools/launch/feedback_form.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {
namespace {
void SetShown(const engine::Ref<engine::SceneObject>& ref, bool shown) {
  if (engine::SceneObject* object = ref.TryGet()) object->SetActive(shown);
}
}  // namespace

void FeedbackButton::Describe(engine::Type<FeedbackButton>& type) {
  type.Field("feddbackForm", &FeedbackButton::feddbackForm)
      .Field("widgetOverlay", &FeedbackButton::widgetOverlay, "blocks widgets under the form")
      .Field("feedbackFormInputGameObject", &FeedbackButton::feedbackFormInputGameObject)
      .Field("mode", &FeedbackButton::mode, "when the button may show")
      .Operation("ShowForm", &FeedbackButton::ShowForm);
}
REGISTER_COMPONENT(FeedbackButton, engine::Component);

void FeedbackButton::OnCreate() {
  // The overlay is reached through a reference of its own, so it is destroyed separately from the
  // button.
  if (!QLConfig::ShowFeedBackForm) {
    if (engine::SceneObject* overlay = widgetOverlay.TryGet()) overlay->Destroy();
    object().Destroy();
    return;
  }
  widget_ = engine::Ref<engine::Widget>(GetComponent<engine::Widget>());
  SetShown(feedbackFormInputGameObject, true);
}

void FeedbackButton::Start() {
  SetShown(widgetOverlay, false);
  SetShown(feedbackFormInputGameObject, false);
}

void FeedbackButton::ShowForm() {
  if (FeedbackForm* form = feddbackForm.TryGet()) form->Open();
  SetShown(feedbackFormInputGameObject, true);
}

bool FeedbackButton::Hidden() const {
  const GameManager* game = GameSystems::GameManager();
  const bool inGame = game && game->AreWeInGame();
  switch (mode) {
    case Mode::OnlyInMenu:
      return inGame;
    case Mode::PauseControlled: {
      const LevelManager* level = LevelSystems::LevelManager();
      // Within a game, level systems that are not ready, or a missing level manager, count as
      // pausing not allowed, so the button hides; outside a game it shows.
      return inGame && (!LevelSystems::isReady || !level || !level->AllowPause());
    }
    case Mode::AnyTime:
      return false;
  }
  return false;
}

void FeedbackButton::SetVisible(bool visible) {
  if (engine::Widget* widget = widget_.TryGet()) widget->SetAlpha(visible ? 1.0f : 0.0f);
}

void FeedbackButton::Update() {
  const FeedbackForm* form = feddbackForm.TryGet();
  if (form && (form->isOpen() || form->alertOpen())) {
    SetVisible(false);
    SetShown(widgetOverlay, true);
    SetShown(feedbackFormInputGameObject, true);
    return;
  }
  SetShown(feedbackFormInputGameObject, false);
  // Hidden is consulted once the systems exist and are ready; before that the button shows
  // whatever its mode.
  if (GameSystems::instance.TryGet() && GameSystems::isReady && Hidden()) {
    SetVisible(false);
    SetShown(widgetOverlay, false);
    return;
  }
  SetVisible(true);
  SetShown(widgetOverlay, false);
}

}  // namespace game
