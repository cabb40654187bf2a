#include "game/ui/counters/player_distance.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void PlayerDistance::Describe(engine::Type<PlayerDistance>& type) {
  type.Field("updateEveryNthFrame", &PlayerDistance::updateEveryNthFrame)
      .Field("zeroOutThreshold", &PlayerDistance::zeroOutThreshold, "world units")
      .Field("reading", &PlayerDistance::reading, "up only while there is a figure");
}
REGISTER_COMPONENT(PlayerDistance, engine::Component);

void PlayerDistance::OnEnable() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    ShowReadingWithFigure(*label);
  StartRoutine(BindToLeadShip());
}

void PlayerDistance::OnDisable() {
  waypointAI_ = nullptr;
  initialized_ = false;
}

engine::Routine PlayerDistance::BindToLeadShip() {
  co_await engine::Until([] { return LevelSystems::isReady; });
  co_await engine::Until([] {
    LevelStats* stats = LevelSystems::LevelStats();
    return stats && !stats->activeFriendlies.empty() && stats->activeFriendlies.front();
  });
  waypointAI_ = LevelSystems::LevelStats()->activeFriendlies.front()->GetComponent<WaypointAI>();
  // The counter may outlive a voyage (a retry of the level brings a new ship): what it showed of
  // the last one is no distance of this one, so it shows nothing until the new route is under way.
  if (waypointAI_.TryGet() != shownRoute_.TryGet()) {
    if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) {
      label->SetText("");
      ShowReadingWithFigure(*label);
    }
    displayedDistance_ = 0;
    shownRoute_ = waypointAI_;
  }
  // A lead ship without a route has no distance to show.
  if (!waypointAI_) co_return;
  // Her whole voyage is ahead of her while she waits to sail: the line reads it from the first
  // picture on, rather than an empty figure beside its unit, once her route is laid out and
  // its length known (the trace needs her engine; until then it is 0 and cheap to ask again).
  co_await engine::Until([this] {
    WaypointAI* route = waypointAI_.TryGet();
    return !route || route->state != WaypointAI::State::Idle ||
           (route->initialized && route->GetTotalDistance() > 0);
  });
  if (WaypointAI* route = waypointAI_.TryGet(); route && route->GetTotalDistance() > 0) {
    totalDistance = route->GetTotalDistance();
    distanceTravelled = route->GetDistanceTravelled();
    Show(totalDistance - distanceTravelled);
  }
  co_await engine::Until([this] {
    WaypointAI* route = waypointAI_.TryGet();
    return !route || route->state != WaypointAI::State::Idle;
  });
  WaypointAI* route = waypointAI_.TryGet();
  if (!route) co_return;
  totalDistance = route->GetTotalDistance();
  initialized_ = true;
}

void PlayerDistance::Update() {
  if (!interval_.ShoudlWeExecuteThisFrameForInterwal(updateEveryNthFrame)) return;
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label || label->finalAlpha() == 0 || !initialized_ || !LevelSystems::instance) return;
  MissionManager* mission = LevelSystems::MissionManager();
  WaypointAI* route = waypointAI_.TryGet();
  if (!mission || mission->state != MissionManager::State::InProgress || !route ||
      route->state != WaypointAI::State::Enroute)
    return;
  distanceTravelled = route->GetDistanceTravelled();
  Show(totalDistance - distanceTravelled);
}

void PlayerDistance::Show(float distance) {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  int remaining = static_cast<int>(distance);
  if (remaining < zeroOutThreshold) remaining = 0;
  distanceRemaining_ = remaining;
  // A blank label shows no figure yet, whatever was last remembered as shown.
  if (distanceRemaining_ == displayedDistance_ && !label->text().empty()) return;
  label->SetText(std::to_string(distanceRemaining_));
  displayedDistance_ = distanceRemaining_;
  ShowReadingWithFigure(*label);
}

void PlayerDistance::ShowReadingWithFigure(const engine::UILabel& label) {
  engine::SceneObject* rest = reading.TryGet();
  const bool hasFigure = !label.text().empty();
  if (rest && rest->activeSelf() != hasFigure) rest->SetActive(hasFigure);
}

}  // namespace game
