#pragma once

// What the control pane's scheme lists share: every scheme widget below the list, shown all, by
// what this device supports, or by what is connected now, and the table that lays them out.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class UITable;
}

namespace game {

class ControlSchemeWidget;

class ControlSchemeWidgetList : public engine::Component {
 public:
  enum class DisplayMode { ShowAll = 0, Supported = 1, Connected = 2 };

  DisplayMode displayMode = DisplayMode::Supported;

  void UpdateDisplay();
  void HideAll();
  void ShowAll();
  void ShowSupported();
  void ShowConnected();
  const std::vector<engine::Ref<ControlSchemeWidget>>& widgets() const { return widgets_; }

  static void Describe(engine::Type<ControlSchemeWidgetList>& type);

 protected:
  /// Takes every scheme widget below, inactive ones included, and the table.
  void CollectWidgets();
  void Reposition();
  /// Runs before the widgets are shown by mode; false: show nothing more.
  virtual bool BeforeShowing() { return true; }
  /// Runs after they are shown.
  virtual void AfterShowing() {}

 private:
  template <typename Predicate>
  void ShowWhere(Predicate shown);

  std::vector<engine::Ref<ControlSchemeWidget>> widgets_;
  engine::Ref<engine::UITable> table_;
};

ENUM_NAMES(ControlSchemeWidgetList::DisplayMode, ShowAll, Supported, Connected);

}  // namespace game
