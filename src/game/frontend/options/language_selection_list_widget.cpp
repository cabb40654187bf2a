/*
 * Fills a pop-up list with fixed language names and selects the current language, once the game
 * systems are ready. Enabling opens the list; filling runs separately, in a routine begun by
 * Start.
 */
#include "game/frontend/options/language_selection_list_widget.h"

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_popup_list.h"
#include "game/core/systems/game_systems.h"

namespace game {

void LanguageSelectionListWidget::Describe(engine::Type<LanguageSelectionListWidget>&) {}
REGISTER_COMPONENT(LanguageSelectionListWidget, engine::Component);

void LanguageSelectionListWidget::OnEnable() {
  if (engine::UIPopupList* list = object().GetComponent<engine::UIPopupList>()) list->Open();
}

void LanguageSelectionListWidget::Start() { StartRoutine(Fill()); }

engine::Routine LanguageSelectionListWidget::Fill() {
  // Checks again each frame and logs a line for every frame spent waiting.
  while (!GameSystems::isReady) {
    engine::log::Info("LanguageSelectionListWidget waiting for the game systems");
    co_await engine::NextFrame();
  }
  // Set before the list is looked up, so an object without a pop-up list ends with this flag true
  // and componentIsReady false.
  dependeciesAreReady = true;
  engine::UIPopupList* list = object().GetComponent<engine::UIPopupList>();
  if (!list) co_return;
  list->items = {"English", "Chinese Simplified", "Chinese Traditional", "Japanese", "Spanish"};
  if (GameSystems::instance)
    list->SetValue(std::string(engine::EnumName(GameSystems::instance->currentLanguage)));
  componentIsReady = true;
}

}  // namespace game
