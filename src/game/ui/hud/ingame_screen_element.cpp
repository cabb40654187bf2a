#include "game/ui/hud/ingame_screen_element.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void IngameScreenElement::Describe(engine::Type<IngameScreenElement>& type) {
  type.Field("poolingEnabled", &IngameScreenElement::poolingEnabled)
      .Field("addToPanelEvent", &IngameScreenElement::addToPanelEvent,
             "when it puts itself under its HUD parent")
      .Field("type", &IngameScreenElement::type, "which HUD parent it goes under")
      .Field("restoreScale", &IngameScreenElement::restoreScale)
      .Field("restorePosition", &IngameScreenElement::restorePosition,
             "take the template's position again")
      .Field("restoreRotation", &IngameScreenElement::restoreRotation);
}
REGISTER_COMPONENT(IngameScreenElement, GUIElementBaseClass);

void IngameScreenElement::OnCreate() {
  scale_ = object().localScale();
  position_ = object().position();
  rotation_ = object().rotation();
}

void IngameScreenElement::Start() {
  if (addToPanelEvent == AddToPanelEvent::Start) AddToPanel();
}

void IngameScreenElement::OnEnable() {
  if (addToPanelEvent == AddToPanelEvent::OnEnable) AddToPanel();
}

void IngameScreenElement::OnDisable() { addedToPanel_ = false; }

void IngameScreenElement::AddToPanel() {
  ScreenManager* screens = nullptr;
  if (GameSystems::isReady)
    screens = GameSystems::ScreenManager() ? GameSystems::ScreenManager()
                                           : ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  if (!hud) {
    engine::log::Error("IngameScreen Element: No GameSystems Instance Present: {}",
                       object().name());
    return;
  }
  engine::SceneObject* parent = nullptr;
  switch (type) {
    case Type::ScreenVFX:
      parent = hud->screenVFXWidgetParent.TryGet();
      break;
    case Type::IngameText:
      parent = hud->dynamicTextParent.TryGet();
      break;
    case Type::Subtitle:
    case Type::CutSceneText:
      parent = hud->cutSceneTextParent.TryGet();
      break;
    case Type::CutSceneCameraVFX:
      parent = hud->cutSceneCameraVFXParent.TryGet();
      break;
    case Type::DynamicWidget:
    default:
      parent = hud->dynamicWidgetParent();
      break;
  }
  object().SetParent(parent, true);
  if (restoreScale) object().SetLocalScale(scale_);
  // The template's world pose becomes the local pose under the HUD parent.
  if (restorePosition) object().SetLocalPosition(position_);
  if (restoreRotation) object().SetLocalRotation(rotation_);
  addedToPanel_ = true;
}

}  // namespace game
