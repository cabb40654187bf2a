/*
 * Turns a percentage into a throttle level and passes it to the ship's WaypointAI once per
 * enabling. Without a ship or that component nothing happens.
 */
#include "game/level/scripts/change_cargo_ship_speed.h"

#include "engine/scene/field_codec.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void ChangeCargoShipSpeed::Describe(engine::Type<ChangeCargoShipSpeed>& type) {
  type.Field("targetCargoShip", &ChangeCargoShipSpeed::targetCargoShip)
      .Field("speedIncreaseInPercent", &ChangeCargoShipSpeed::speedIncreaseInPercent,
             "percent of the way from normal to full speed");
}
REGISTER_COMPONENT(ChangeCargoShipSpeed, engine::Component);

void ChangeCargoShipSpeed::OnEnable() {
  engine::SceneObject* ship = targetCargoShip.TryGet();
  _waypointAI = ship ? ship->GetComponent<WaypointAI>() : nullptr;
  // At 50 percent this gives 0.66 + 0.34 * 0.5 = 0.83, at 100 percent 1, and at -50 percent 0.49,
  // which is slower than normal.
  if (WaypointAI* navigation = _waypointAI.TryGet())
    navigation->SetThrottleLevel(kNormalThrottle +
                                 (1 - kNormalThrottle) * speedIncreaseInPercent / 100);
}

}  // namespace game
