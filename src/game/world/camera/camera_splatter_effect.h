#pragma once

// Throws spray over the screen at a steady interval for as long as its camera rig is ready and
// its camera on (a rig flying through a storm, say), and clears it when the rig goes.
//
// | operation (by name)    | effect                                   |
// |------------------------|------------------------------------------|
// | StartEmittingSplatter  | starts the spray                         |
// | Reset                  | stops and returns every element it made  |

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class CameraRig;

class CameraSplatterEffect : public GUIElementSpawnerBaseClass {
 public:
  engine::Ref<engine::SceneObject> GUISplatterEffectPrefab;  ///< Spray element template.
  float splatterinterval = 1;                                ///< Seconds.
  bool clearSplatterOnCameraDisable = true;
  std::vector<engine::Ref<engine::SceneObject>> emittedSplatter;

  bool isEmittingSplatter() const { return m_isEmittingSplatter; }

  void StartEmittingSplatter();
  bool ShouldEmit() const;
  bool ShouldStop() const;
  bool IsAttached() const { return static_cast<bool>(m_camerRig); }
  void Reset();

  static void Describe(engine::Type<CameraSplatterEffect>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine EmitSplatter();

  engine::Ref<CameraRig> m_camerRig;
  bool m_isEmittingSplatter = false;
};

}  // namespace game
