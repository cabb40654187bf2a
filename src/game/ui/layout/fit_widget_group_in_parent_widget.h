#pragma once

// Fits a group of widgets into the widget above it: centred on it and scaled down or up so that
// the whole group fits inside, keeping its proportions.

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class FitWidgetGroupInParentWidget : public engine::Component {
 public:
  engine::Ref<engine::Widget> parentWidget;  ///< Found when enabled.
  bool center = true;
  bool scale = true;
  bool continuousUpdate = false;  ///< Fit again every frame.
  bool ignoreWidgetOnSelf = false;

  void Fit();

  static void Describe(engine::Type<FitWidgetGroupInParentWidget>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::Widget>> childWidgets_;
  engine::Bounds combinedBounds_;  // in this object's local space
};

}  // namespace game
