#pragma once

// Lets a pad, a remote or the arrow keys sail the chart: the stick or arrows move the focus from
// waypoint to waypoint, and submit starts the level in focus. On a chart laid out in two
// dimensions a press goes to the nearest waypoint that way, so that up reaches a side branch and
// right the next level along the route. A held direction repeats after a pause, as the menus'
// own navigation does, so that a tap moves one waypoint however long the chart takes to scroll.
// Touch controls leave it alone.

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class ProgressMap;

class ProgressMapGamePadBootstrap : public engine::Component {
 public:
  /// Horizontal or Vertical: that part of the menu input steps to the next or the previous
  /// waypoint. Both: the whole input goes to the nearest waypoint in its direction.
  enum class Axis { Horizontal = 0, Vertical = 1, Both = 2 };

  bool isSelected = false;          ///< The chart holds the menus' key focus this frame.
  bool requiresIsSelected = false;  ///< Submit acts only while this object is selected.
  /// The input axes read before the game's systems are ready.
  std::string levelSelectionAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  bool invertAxis = false;
  float threshold = 0.75f;                     ///< Stick deflection beyond which the focus moves.
  Axis m_LevelSelectionAxis = Axis::Vertical;  ///< Which part of the menu input moves the focus.
  /// Takes the key focus when up finds no waypoint above (the screen's back button); none: the
  /// focus stays on the chart.
  engine::Ref<engine::SceneObject> upwardsExit;

  bool AcceptInput() const;
  /// The menu input, x right and y up.
  glm::vec2 FetchInput() const;
  /// A click from the menus' toolkit: submit, or the pointer on the chart's open sea.
  void OnClick();
  void OnKey(int key);
  /// Moves the focus one step that way: (1, 0) right, (0, 1) up.
  void Step(glm::ivec2 direction);

  static void Describe(engine::Type<ProgressMapGamePadBootstrap>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool HoldsTheKeyFocus() const;
  glm::ivec2 PressedDirection() const;
  void SelectLevelInFocus();

  engine::Ref<ProgressMap> m_progressMap;
  bool submitWasDown_ = false;  // submit acts on a new press, not while held
  bool heldTheFocus_ = false;   // the chart held the key focus in the frame before
  glm::ivec2 heldDirection_{0};
  double nextRepeat_ = 0;  // real seconds
};

ENUM_NAMES(ProgressMapGamePadBootstrap::Axis, Horizontal, Vertical, Both);

}  // namespace game
