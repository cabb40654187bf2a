#pragma once

// Puts a pooled label with a fixed text on the HUD when its object is switched on, or off.

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class InstantiateWidgetLabel : public GUIElementSpawnerBaseClass {
 public:
  enum class creationMode { OnEnable, OnDisable };

  creationMode createPrefabEvent = creationMode::OnEnable;
  std::string uiRootParentName;                        ///< The object the label goes under.
  engine::Ref<engine::SceneObject> widgetLabelPrefab;  ///< A template with a label.
  engine::Ref<engine::SceneObject> referenceToPrefab;  ///< The copy made last.
  std::string textToDisplay = "Lorem Ipsum";

  void InitializePrefab();

  static void Describe(engine::Type<InstantiateWidgetLabel>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Create(bool onEnable);
};

ENUM_NAMES(InstantiateWidgetLabel::creationMode, OnEnable, OnDisable);

}  // namespace game
