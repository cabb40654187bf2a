#pragma once

// A marker at the screen's edge that points the way to one enemy while the enemy is out of
// view; it hides while the enemy is on screen and returns itself to the pool once the enemy
// object is gone.

#include "engine/scene/ref.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/indicators/screen_edge_placement.h"

namespace game {

class OffScreenIndicator : public GUIElementBaseClass {
 public:
  using IndicatorPlacement = ScreenEdgePlacement::Mode;

  int borderEdge = 0;  ///< GUI units from the edge; for the circle, taken off its radius.
  engine::Ref<engine::SceneObject> pointAtGameObject;
  IndicatorPlacement indicatorPlacement = IndicatorPlacement::ScreenBorder;

  static void Describe(engine::Type<OffScreenIndicator>& type);

 protected:
  void Update() override;
};

}  // namespace game
