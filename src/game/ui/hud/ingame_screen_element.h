#pragma once

// A pooled HUD element: when it comes into use it puts itself under the in-game screen's parent
// for its kind (screen-space widgets, screen effects, in-game texts, subtitles and cut-scene
// texts, cut-scene camera effects), taking back the scale, position and rotation its template
// had. One made new comes onto the panel as it is enabled, so that it never shows, even for a
// frame, where it was made.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/enum.h"
#include "game/core/pools/i_poolable_game_object.h"
#include "game/ui/gui/gui_element_base_class.h"

namespace game {

class IngameScreenElement : public GUIElementBaseClass, public IPoolableGameObject {
 public:
  enum class AddToPanelEvent { Start, OnEnable };
  enum class Type {
    DynamicWidget,
    ScreenVFX,
    IngameText,
    Subtitle,
    CutSceneText,
    CutSceneCameraVFX
  };

  bool poolingEnabled = true;
  AddToPanelEvent addToPanelEvent = AddToPanelEvent::Start;
  Type type = Type::DynamicWidget;
  bool restoreScale = true;
  bool restorePosition = false;  ///< Set on every element that does not follow the world.
  bool restoreRotation = true;

  bool AddedToPanel() const { return addedToPanel_; }

  // IPoolableGameObject
  bool ShouldPool() const override { return poolingEnabled; }
  engine::SceneObject& gameObject() const override { return object(); }

  static void Describe(engine::Type<IngameScreenElement>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void AddToPanel();

  bool addedToPanel_ = false;
  bool started_ = false;
  glm::vec3 scale_{1};
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
};

ENUM_NAMES(IngameScreenElement::AddToPanelEvent, Start, OnEnable);
ENUM_NAMES(IngameScreenElement::Type, DynamicWidget, ScreenVFX, IngameText, Subtitle, CutSceneText,
           CutSceneCameraVFX);

}  // namespace game
