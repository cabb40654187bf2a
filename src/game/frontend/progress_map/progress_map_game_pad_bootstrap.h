#pragma once

// Lets a pad, a remote or the arrow keys sail the chart: the stick or arrows move the focus from
// waypoint to waypoint, and submit starts the level in focus. Touch controls leave it alone.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class ProgressMap;

class ProgressMapGamePadBootstrap : public engine::Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  bool isSelected = false;          ///< This object is the UI's hovered object this frame.
  bool requiresIsSelected = false;  ///< Submit acts only while this object is selected.
  /// The input axis read before the game's systems are ready.
  std::string levelSelectionAxisName = "Horizontal";
  bool invertAxis = false;
  float threshold = 0.75f;                     ///< Stick deflection beyond which the focus moves.
  Axis m_LevelSelectionAxis = Axis::Vertical;  ///< Which part of the menu input moves the focus.

  bool AcceptInput() const;
  float FetchInput() const;
  void OnClick();
  void OnKey(int key);

  static void Describe(engine::Type<ProgressMapGamePadBootstrap>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Step(int direction, bool waitForFocus);

  engine::Ref<ProgressMap> m_progressMap;
  bool submitWasDown_ = false;  // submit acts on a new press, not while held
};

ENUM_NAMES(ProgressMapGamePadBootstrap::Axis, Horizontal, Vertical);

}  // namespace game
