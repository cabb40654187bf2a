/*
 * Shows or hides the scheme widgets below an object by a test on each, then lays out the table
 * again. The tests run over references gathered by CollectWidgets, so a derived class has to call
 * that first. UpdateDisplay picks the test by displayMode and runs it between two hooks; calling
 * ShowAll, HideAll or the others directly skips both hooks.
 */
#include "game/frontend/controls/control_scheme_widget_list.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_table.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/controls/control_scheme_widget.h"
#include "game/player/controls/control_manager.h"

namespace game {

namespace {
game::ControlManager* Controls() {
  return GameSystems::instance ? GameSystems::ControlManager() : nullptr;
}
}  // namespace

void ControlSchemeWidgetList::Describe(engine::Type<ControlSchemeWidgetList>& type) {
  type.Field("displayMode", &ControlSchemeWidgetList::displayMode)
      .Operation("UpdateDisplay", &ControlSchemeWidgetList::UpdateDisplay)
      .Operation("HideAll", &ControlSchemeWidgetList::HideAll)
      .Operation("ShowAll", &ControlSchemeWidgetList::ShowAll);
}
REGISTER_COMPONENT(ControlSchemeWidgetList, engine::Component);

void ControlSchemeWidgetList::CollectWidgets() {
  // Emptied first, so that collecting again does not list a widget twice.
  widgets_.clear();
  for (ControlSchemeWidget* widget : object().GetComponentsInChildren<ControlSchemeWidget>(true))
    widgets_.emplace_back(*widget);
  if (engine::UITable* table = object().GetComponent<engine::UITable>()) table_ = *table;
}

void ControlSchemeWidgetList::Reposition() {
  if (table_) table_->Reposition();
}

// The template's body sits here because its callers are all in this file; a derived class
// elsewhere could not use it.
template <typename Predicate>
void ControlSchemeWidgetList::ShowWhere(Predicate shown) {
  for (const engine::Ref<ControlSchemeWidget>& widget : widgets_)
    if (widget) widget->object().SetActive(shown(*widget));
  // The table is laid out once, after the last widget has been switched, so it does not work from
  // a half-updated set.
  Reposition();
}

void ControlSchemeWidgetList::HideAll() {
  ShowWhere([](const ControlSchemeWidget&) { return false; });
}

void ControlSchemeWidgetList::ShowAll() {
  ShowWhere([](const ControlSchemeWidget&) { return true; });
}

void ControlSchemeWidgetList::ShowSupported() {
  game::ControlManager* controls = Controls();
  ShowWhere([controls](const ControlSchemeWidget& widget) {
    // Without a control manager the test fails for each widget, so the whole list is hidden;
    // ShowConnected does the same.
    return controls && controls->SupportedByCurrentPlatform(widget.controlSchemeID);
  });
}

void ControlSchemeWidgetList::ShowConnected() {
  game::ControlManager* controls = Controls();
  ShowWhere([controls](const ControlSchemeWidget& widget) {
    return controls && controls->CheckIfControlSchemeIsAvailable(widget.controlSchemeID);
  });
}

void ControlSchemeWidgetList::UpdateDisplay() {
  // A false from the hook leaves the widgets as they are and skips AfterShowing too.
  if (!BeforeShowing()) return;
  switch (displayMode) {
    case DisplayMode::ShowAll:
      ShowAll();
      break;
    case DisplayMode::Supported:
      ShowSupported();
      break;
    case DisplayMode::Connected:
      ShowConnected();
      break;
  }
  AfterShowing();
}

}  // namespace game
