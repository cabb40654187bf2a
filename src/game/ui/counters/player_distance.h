#pragma once

// The distance, in world units, that the lead friendly ship still has to sail along its route;
// refreshed every few frames while it is shown and the ship is under way.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/helpers/interwal_update_helper.h"

namespace engine {
class UILabel;
}

namespace game {

class WaypointAI;

class PlayerDistance : public engine::Component {
 public:
  int updateEveryNthFrame = 10;
  int zeroOutThreshold = 10;  ///< World units; less than this left reads 0.
  /// The rest of the line (its plate, caption and unit): up only while the label has a figure.
  engine::Ref<engine::SceneObject> reading;
  float distanceTravelled = 0;
  float totalDistance = 0;

  static void Describe(engine::Type<PlayerDistance>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine BindToLeadShip();
  /// Shows `distance` (world units) as the distance to go, when it is not what the label shows.
  void Show(float distance);
  /// Puts the rest of the line up when the label has a figure, and takes it down when not.
  void ShowReadingWithFigure(const engine::UILabel& label);

  int distanceRemaining_ = 0;
  int displayedDistance_ = 0;
  engine::Ref<WaypointAI> waypointAI_;
  engine::Ref<WaypointAI> shownRoute_;  ///< The route whose distance the label shows.
  bool initialized_ = false;
  InterwalUpdateHelper interval_;
};

}  // namespace game
