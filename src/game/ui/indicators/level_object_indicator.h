#pragma once

// Marks one level object (an enemy, a friendly ship, a destructible) for as long as it is in the
// game: it binds the `IndicatorPlacement` beside it to the object and, by the object's targeting
// flag, decides whether it is shown. It returns itself to the UI element pool once the object
// is gone.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class IndicatorPlacement;
class LevelObjectBaseClass;
class UITweenController;

class LevelObjectIndicator : public engine::Component {
 public:
  enum class DisplayMode { ShowAlways, IsActivePlayerObjective, IsTargetable, IsDestructible };

  engine::Ref<engine::SceneObject> pointAtGameObject;  ///< The level object marked.
  DisplayMode displayMode = DisplayMode::ShowAlways;
  std::string audioItemName;  ///< Played when the indicator becomes visible; empty for none.
  bool hasBeenVisibleAFirstTime = false;

  bool initialized() const { return initialized_; }
  /// Binds the indicator to the object it points at; nothing without one.
  void Initialize(engine::SceneObject* pointTarget);
  bool IsPointAtTargetValid() const;
  bool ShouldShowBasedOnTargetingProperties() const;
  void DisplayIconWhenTweenFinsished();
  void OnIndicatorBecameVisible();

  static void Describe(engine::Type<LevelObjectIndicator>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void PlayFirstTimeVisible();

  engine::Ref<IndicatorPlacement> placement_;
  engine::Ref<LevelObjectBaseClass> levelObject_;
  engine::Ref<UITweenController> onScreenTweenController_;
  engine::Ref<UITweenController> offScreenTweenController_;
  bool initialized_ = false;
};

ENUM_NAMES(LevelObjectIndicator::DisplayMode, ShowAlways, IsActivePlayerObjective, IsTargetable,
           IsDestructible);

}  // namespace game
