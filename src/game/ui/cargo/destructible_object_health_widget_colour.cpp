/*
 * Turns a target's health into a percentage each frame and repaints a list of widgets when that
 * percentage changes. ColourFor picks the colour, and UpdateColour applies it to the whole list
 * from the stored health. The target may be assigned from outside, as CargoShipWidget does once it
 * has its ship.
 */
#include "game/ui/cargo/destructible_object_health_widget_colour.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/widget.h"
#include "game/world/objects/destructible_object.h"

namespace game {

void DestructibleObjectHealthWidgetColour::Describe(
    engine::Type<DestructibleObjectHealthWidgetColour>& type) {
  type.Field("destructibleObject", &DestructibleObjectHealthWidgetColour::destructibleObject)
      .Field("MediumDamageThreshold", &DestructibleObjectHealthWidgetColour::MediumDamageThreshold,
             "percent of health")
      .Field("CriticalDamageThreshold",
             &DestructibleObjectHealthWidgetColour::CriticalDamageThreshold, "percent of health")
      .Field("NoDamageColour", &DestructibleObjectHealthWidgetColour::NoDamageColour)
      .Field("MediumDamageColour", &DestructibleObjectHealthWidgetColour::MediumDamageColour)
      .Field("CriticalDamageColour", &DestructibleObjectHealthWidgetColour::CriticalDamageColour)
      .Field("widgets", &DestructibleObjectHealthWidgetColour::widgets, "coloured together");
}
REGISTER_COMPONENT(DestructibleObjectHealthWidgetColour, engine::Component);

engine::Color DestructibleObjectHealthWidgetColour::ColourFor(float healthPercent) const {
  // Only an exact 100 counts as undamaged: 99.9 already takes another colour.
  if (healthPercent == 100) return NoDamageColour;
  if (healthPercent >= MediumDamageThreshold && healthPercent > CriticalDamageThreshold)
    return MediumDamageColour;
  return CriticalDamageColour;
}

void DestructibleObjectHealthWidgetColour::UpdateColour() {
  // Works from the health stored by the last Update, so a direct call can repaint after a change
  // of colours, thresholds or widgets without waiting for the health to change.
  engine::Color colour = ColourFor(currentHealth_);
  for (const engine::Ref<engine::Widget>& widget : widgets)
    if (engine::Widget* each = widget.TryGet()) each->SetColor(colour);
}

void DestructibleObjectHealthWidgetColour::Update() {
  DestructibleObject* target = destructibleObject.TryGet();
  // A maximum of 0 would make the division below meaningless; the widgets then keep the colours
  // they have.
  if (!target || target->maxHealthPoints <= 0) return;
  currentHealth_ = target->currentHealthPoints / target->maxHealthPoints * 100;
  if (currentHealth_ != previousHealth_) UpdateColour();
  previousHealth_ = currentHealth_;
}

}  // namespace game
