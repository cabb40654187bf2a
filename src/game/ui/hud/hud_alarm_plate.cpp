/*
 * Both hooks work on the shared showing reference: enabling a plate takes it over, and disabling
 * one clears it only if it still points there.
 */
#include "game/ui/hud/hud_alarm_plate.h"

#include "engine/scene/field_codec.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void HudAlarmPlate::Describe(engine::Type<HudAlarmPlate>&) {}
REGISTER_COMPONENT(HudAlarmPlate, engine::Component);

void HudAlarmPlate::OnEnable() {
  HudAlarmPlate* previous = showing.TryGet();
  // Taken over before the previous plate is switched off, so that plate's OnDisable finds another
  // one here and leaves the reference alone.
  showing = this;
  if (!previous || previous == this || !previous->object().active()) return;
  if (GUIElementFactory* factory = GUISystem::instance ? GUISystem::GUIElementFactory() : nullptr)
    factory->DestroyPooled(&previous->object());
  else
    previous->object().SetActive(false);
}

void HudAlarmPlate::OnDisable() {
  if (showing.TryGet() == this) showing = nullptr;
}

}  // namespace game
