#pragma once

// Shows one loading tip while a level loads. The tips are authored objects, of which one is
// active at a time; a display mode chooses the next: at random or in list order, each once per
// cycle, or the tip of the level being loaded (a tip whose object name contains the level id)
// whenever that level has one.
// In place of a tip it can show that the selected controller is missing, or, once, a panel about
// ads on one chosen level. The cycle lives with the component, from one loading screen to the
// next.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/ref.h"

namespace game {

class TipView : public engine::Component {
 public:
  enum class DisplayMode {
    Random = 0,
    Sequence = 1,
    LevelSpecific = 2,
    LevelSpecificUnShowned = 3,
    LevelSpecificOrRandom = 4
  };
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  bool alwaysStartWithFirstTip = false;
  bool showLostController = false;
  int showAdInfoLevelIndex = 0;
  DisplayMode displayMode = DisplayMode::Random;
  ObjectList tipObjects;
  engine::Ref<engine::SceneObject> lostControllerObject;
  engine::Ref<engine::SceneObject> adInfoObject;

  ObjectList m_notShown;
  ObjectList m_shown;
  engine::Ref<engine::SceneObject> m_currentTipObject;
  int m_currentTipIndex = 0;
  /// The ad panel was shown since the last reset of any tip view's cycle.
  static inline bool staticShownAdInfo = false;

  /// Whether the loading screen has a tip to give time to, by the display mode.
  bool HasTipToShow() const;
  bool HasLevelSpecificTip() const;
  bool LevelSpecificTipHasBeenShown() const;
  /// The first level-specific tip in list order, or null.
  engine::SceneObject* GetLevelSpecificTip() const;

  void ShowTip();
  void HideTip();
  void ShowAdInfoTip();
  void HideAdInfoTip();
  void ShowLostControllerWidget();
  void HideLostControllerWidget();
  /// Starts a new cycle: every tip is unshown again and the ad panel may show again.
  void Reset();

  void OnEnable() override;

  static void Describe(engine::Type<TipView>& type);

 private:
  bool IsLevelSpecific(const engine::SceneObject& tip) const;
  void ShowRandomTip();
  void ShowNextSequentialTip();
  void ShowTipAt(int index);
  int IndexOf(const engine::SceneObject* tip) const;

  std::int64_t m_frameOfLastTip = -1;  ///< The tick of the last enable that chose a tip.
};

ENUM_NAMES(TipView::DisplayMode, Random, Sequence, LevelSpecific, LevelSpecificUnShowned,
           LevelSpecificOrRandom);

}  // namespace game
