#include "game/ui/hud/ingame_screen_element.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/layout/custom_ui_anchor.h"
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
  started_ = true;
  if (addToPanelEvent == AddToPanelEvent::Start) AddToPanel();
}

void IngameScreenElement::OnEnable() {
  if (addToPanelEvent == AddToPanelEvent::OnEnable) {
    AddToPanel();
    return;
  }
  // Made in the middle of a frame, its start comes only with the next one, and until then it
  // would be drawn where it was made: a corner of the screen. It goes onto the HUD now instead,
  // when there is one; the start puts it there as before.
  if (!started_ && GameSystems::isReady) {
    ScreenManager* screens = GameSystems::ScreenManager() ? GameSystems::ScreenManager()
                                                          : ScreenManager::instance.TryGet();
    if (screens && screens->ingameScreen) AddToPanel();
  }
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
  if (CustomUIAnchor* anchor = object().GetComponent<CustomUIAnchor>()) anchor->PlaceNow();
}

}  // namespace game
