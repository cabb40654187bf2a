/*
 * Stores the label's font size at creation, sets a scaled size on enable and puts the stored one
 * back on disable, so turning it on and off never compounds the scale.
 */
#include "game/ui/layout/global_font_scaling.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/screen_manager.h"

namespace game {

void GlobalFontScaling::Describe(engine::Type<GlobalFontScaling>& type) {
  type.Field("localScaleAdjustment", &GlobalFontScaling::localScaleAdjustment,
             "multiplies the global font factor");
}
REGISTER_COMPONENT(GlobalFontScaling, engine::Component);

void GlobalFontScaling::OnCreate() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  // Without a label the flag stays false, and enabling or disabling does nothing.
  if (!label) {
    engine::log::Warning("GlobalFontScaling on {} has no label", object().name());
    return;
  }
  hasLabel_ = true;
  unScaledFontSize_ = label->fontSize();
}

void GlobalFontScaling::OnEnable() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!hasLabel_ || !screens) return;
  // A size of 24 with adjustment 1 and factor 1.25 becomes 30; fractions are rounded to a whole
  // size.
  float size = localScaleAdjustment * static_cast<float>(unScaledFontSize_) *
               screens->globalUIFontScaleFactor;
  object().GetComponent<engine::UILabel>()->SetFontSize(static_cast<int>(std::nearbyint(size)));
}

void GlobalFontScaling::OnDisable() {
  if (hasLabel_) object().GetComponent<engine::UILabel>()->SetFontSize(unScaledFontSize_);
}

}  // namespace game
