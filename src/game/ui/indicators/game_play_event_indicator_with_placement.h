#pragma once

// A gameplay event indicator that follows its world object with the `IndicatorPlacement` beside
// it, and pops its visible group and plays its sound the first time it shows.

#include "engine/scene/ref.h"
#include "game/ui/indicators/game_play_event_indicator.h"

namespace game {

class IndicatorPlacement;
class UITweenController;

class GamePlayEventIndicatorWithPlacement : public GamePlayEventIndicator {
 public:
  bool initialized() const { return initialized_; }
  IndicatorPlacement* placement() const { return placement_.TryGet(); }

  /// Binds the placement to the camera, the GUI and the sender; tried every frame until it is.
  virtual void Initialize();
  void CheckAndPLayFirstTimeVisibleSound();
  void OnIndicatorBecameVisible();

  static void Describe(engine::Type<GamePlayEventIndicatorWithPlacement>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool initialized_ = false;

 private:
  engine::Ref<IndicatorPlacement> placement_;
  engine::Ref<UITweenController> onScreenTweenController_;
  engine::Ref<UITweenController> offScreenTweenController_;
};

}  // namespace game
