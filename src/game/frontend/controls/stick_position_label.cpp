/*
 * Compares the stick configuration with the last one seen on each update, and rewrites the label
 * on the first update and on a change. The configuration only triggers the refresh; the wording
 * comes from the stored settings.
 */
#include "game/frontend/controls/stick_position_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_label.h"
#include "game/frontend/controls/controller_config_sprite.h"

namespace game {

void StickPositionLabel::Describe(engine::Type<StickPositionLabel>& type) {
  type.Field("_inputdeviceHudPositioning", &StickPositionLabel::_inputdeviceHudPositioning)
      .Field("labelText", &StickPositionLabel::labelText);
}
REGISTER_COMPONENT(StickPositionLabel, engine::Component);

void StickPositionLabel::Update() {
  // Without a positioning component the configuration equals the remembered one, so only the first
  // update writes the label.
  const auto config =
      _inputdeviceHudPositioning ? _inputdeviceHudPositioning->positionConfig : _previousPosConfig;
  if (_updated && config == _previousPosConfig) return;
  engine::StoredSettings& stored = engine::StoredSettings::Instance();
  // With no stored choice labelText keeps the value it already has, and that is shown.
  if (stored.HasKey(ControllerConfigSprite::kSwappedSticksKey))
    labelText = stored.GetInt(ControllerConfigSprite::kSwappedSticksKey) != 0 ? "Speed / Aim"
                                                                              : "Aim / Speed";
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label->SetText(labelText);
  _previousPosConfig = config;
  _updated = true;
}

}  // namespace game
