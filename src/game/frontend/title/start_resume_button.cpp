#include "game/frontend/title/start_resume_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
constexpr const char* kStartFallback = "PLAY";
constexpr const char* kResumeFallback = "RESUME";

game::GameManager* Manager() {
  return GameSystems::instance ? GameSystems::GameManager() : nullptr;
}

bool LevelLoadedBehindTheMenu() {
  game::GameManager* manager = Manager();
  return manager && manager->gameState == game::GameManager::GameState::LevelLoaded;
}

// The first line of a row in the language texts are shown in, or the fallback.
std::string FirstLine(const TextDatabaseData& text, const char* fallback) {
  if (text.FieldID.empty()) return fallback;
  const std::vector<std::string>* lines =
      TextDatabase::TextOf(text, LocalisationHelper::LanguagePreference());
  if (!lines || lines->empty() || lines->front().empty()) return fallback;
  return lines->front();
}
}  // namespace

void StartResumeButton::Describe(engine::Type<StartResumeButton>& type) {
  type.Field("startText", &StartResumeButton::startText, "label on the title")
      .Field("resumeText", &StartResumeButton::resumeText, "label with a level loaded")
      .Field("coolDownDuration", &StartResumeButton::coolDownDuration,
             "real seconds of refused input after a press and each enable")
      .Operation("OnClick", &StartResumeButton::OnClick);
}
REGISTER_COMPONENT(StartResumeButton, QLGUIElement);

void StartResumeButton::OnCreate() {
  if (engine::UIButton* button = object().GetComponent<engine::UIButton>()) m_button = *button;
  if (engine::SceneObject* child = object().FindChild("Label"))
    if (engine::UILabel* label = child->GetComponent<engine::UILabel>()) m_label = *label;
}

void StartResumeButton::Localise(TextDatabaseData& text) const {
  if (text.FieldID.empty() || !TextDatabase::Instance) return;
  if (const TextDatabaseData* row = TextDatabase::Instance->GetTextItem(text.FieldID)) text = *row;
}

void StartResumeButton::OnEnable() {
  m_timeWhenLastPressed = engine::Time::realTime();
  Localise(startText);
  Localise(resumeText);
  m_textToDisplay = LevelLoadedBehindTheMenu() ? FirstLine(resumeText, kResumeFallback)
                                               : FirstLine(startText, kStartFallback);
  if (m_label) m_label->SetText(m_textToDisplay);
  // Shown or hidden from the first picture, without a fade: a menu opens whole.
  SetVisibility(Usable(), false, 0);
}

bool StartResumeButton::CoolDownInProgress() const {
  return engine::Time::realTime() < m_timeWhenLastPressed + coolDownDuration;
}

bool StartResumeButton::AcceptInput() const { return !CoolDownInProgress() && Usable(); }

bool StartResumeButton::Usable() const {
  game::ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  if (!controls || !controls->selectedControlScheme ||
      !controls->selectedControlScheme->available())
    return false;
  ScreenManager* screens = ScreenManager::instance.TryGet();
  return !screens ||
         (!screens->screenChangeInProgress && !screens->screenChangeTransitionInProgress);
}

void StartResumeButton::Update() {
  // Shown as soon as it could act: the cool-down only keeps it deaf, so that a menu never opens
  // as an empty panel and then fills in. Asked every frame on purpose: each request starts a fade
  // of its own, all closing on the same target, so the button comes up in a fraction of a second
  // rather than creeping in.
  const bool shown = Usable();
  SetVisibility(shown, shown, 0);
}

void StartResumeButton::OnClick() {
  if (!AcceptInput()) return;
  m_timeWhenLastPressed = engine::Time::realTime();
  if (LevelLoadedBehindTheMenu()) {
    if (game::LevelManager* level = LevelSystems::LevelManager()) level->ResumeLevel();
    return;
  }
  game::GameManager* manager = Manager();
  if (manager && manager->skipLevelSelection) {
    manager->StartNewGame();
    return;
  }
  if (ScreenManager* screens = ScreenManager::instance.TryGet())
    screens->ChangeScreen(ScreenManager::ScreenTypes::SelectLevel, true);
}

}  // namespace game
