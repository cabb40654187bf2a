/*
 * Places the object at staticCenter on Start, then moves it each frame to the vehicle held in
 * currentPlayerVehicle. While that reference is empty the object stays put and Update looks for a
 * vehicle again.
 */
#include "game/world/rendering/sky_box_script.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/player/player_script.h"

namespace game {

void SkyBoxScript::Describe(engine::Type<SkyBoxScript>& type) {
  type.Field("staticCenter", &SkyBoxScript::staticCenter)
      .Field("lockHorizonLevel", &SkyBoxScript::lockHorizonLevel)
      .Field("horizonLevel", &SkyBoxScript::horizonLevel, "world height");
}
REGISTER_COMPONENT(SkyBoxScript, engine::Component);

void SkyBoxScript::Start() { object().SetPosition(staticCenter); }

void SkyBoxScript::Update() {
  const engine::SceneObject* vehicle = currentPlayerVehicle.TryGet();
  if (!vehicle) {
    // The player is asked only once the "GameSystems" object exists; a vehicle found here is
    // followed from the next frame.
    if (engine::World::Get().Find("GameSystems"))
      currentPlayerVehicle = PlayerScript::CurrentPlayerVehicleObject();
    return;
  }
  glm::vec3 at = vehicle->position();
  if (lockHorizonLevel) at.y = horizonLevel;
  object().SetPosition(at);
}

}  // namespace game
