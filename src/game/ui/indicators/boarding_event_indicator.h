#pragma once

// The marker of a pirate boat boarding a ship: over the boat that lies alongside her while it is
// in view (hidden when the camera is close), at the screen's edge pointing the way while it is
// not. It carries the time left before the ship is boarded for the counter among its children.
// It follows the ship it is made for; while a boat lies at her rails, it stands over that boat,
// which is the one to sink, rather than over her decks, which say nothing of the side it is on.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/indicators/game_play_event_indicator.h"
#include "game/ui/indicators/screen_edge_placement.h"

namespace game {

class BoardingObjectiveTarget;

class BoardingEventIndicator : public GamePlayEventIndicator {
 public:
  using IndicatorPlacement = ScreenEdgePlacement::Mode;
  enum class RotationMode { OffScreenOnly, OnScreenOnly, Both };

  int borderEdge = 0;  ///< GUI units from the edge; for the circle, taken off its radius.
  engine::Ref<engine::SceneObject> pointAtGameObject;
  engine::Ref<engine::SceneObject> onScreenSprite;   ///< Shown over the boat.
  engine::Ref<engine::SceneObject> offScreenSprite;  ///< Shown at the edge.
  float onScreenHideDistance = 0;  ///< World units; nearer, the on-screen sprite hides.
  IndicatorPlacement indicatorPlacement = IndicatorPlacement::ScreenBorder;
  RotationMode rotateToPointAtObject = RotationMode::OffScreenOnly;
  float currentTime = 0;  ///< Seconds until the ship is boarded.
  float markerHeight =
      150;  ///< World units over the ship, or the boat at her side, it is drawn at.

  /// What the marker stands over: the first boat at the ship's rails that is still in the game,
  /// else the ship.
  engine::SceneObject* markedObject() const;

  bool ready() const { return ready_; }
  /// The boats at the ship's rails whose crews are going aboard.
  int crewsAlongside() const;

  static void Describe(engine::Type<BoardingEventIndicator>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine WaitForSender();
  void Follow(engine::SceneObject& boat);
  void ReturnToPool();

  engine::Ref<BoardingObjectiveTarget> boardingObjectiveTarget_;
  bool ready_ = false;
  bool returned_ = false;
};

ENUM_NAMES(BoardingEventIndicator::RotationMode, OffScreenOnly, OnScreenOnly, Both);

}  // namespace game
