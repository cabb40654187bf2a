#pragma once

// A plain spawner of in-game texts that other components drive by calls (subtitles use it): it
// takes a text object from the UI element pool, gives it the lines and voice-overs and lets it
// run.

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"
#include "game/ui/gui/i_gui_element_object_pool_requirements.h"

namespace game {

class IngameText;

class InstantiateIngameTextBase : public GUIElementSpawnerBaseClass,
                                  public IGUIElementObjectPoolRequirements {
 public:
  std::vector<std::string> textToDisplay;
  std::vector<std::string> voiceOverToText;
  int priority = 0;
  bool useProceduralTime = false;  ///< `displayTime` is seconds per character.
  float displayTime = 0;
  bool destroyTextOnDisable = false;
  bool destroyTextIfParentNotActive = true;
  engine::Ref<engine::SceneObject> inGameTextPrefab;
  std::string uiRootParentName;  ///< Parent of a copy that has no HUD element.
  engine::Ref<engine::SceneObject> sendMessageTarget;
  std::string message;
  engine::Ref<engine::SceneObject> referenceToPrefab;  ///< The copy made last.

  engine::SceneObject* InstantiateText(std::string text, std::string voiceOver,
                                       bool proceduralDisplayTime, float time);
  engine::SceneObject* InstantiateText(std::vector<std::string> text,
                                       std::vector<std::string> voiceOver,
                                       bool proceduralDisplayTime, float time);
  /// Ends the text made last, while it is still this spawner's.
  void DestroyedInstantiatedText();
  float TotalDisplayTime() const;
  std::vector<float> DisplayTimes() const;
  std::vector<SpawnObjectData> UIElementObjectPoolRequirements() const override;
  IngameText* instantedIngameTextObject() const;

  /// No text is made while a level is unloaded or the game quits.
  static bool TextsAllowed();
  /// Parents a copy without a HUD element under the object named `uiRootParentName`; without
  /// one, tags it for clean-up when `destroyIfMissing`. Then gives it the template's local pose.
  static void PlaceCopy(engine::SceneObject& copy, const engine::SceneObject& prefab,
                        const std::string& uiRootParentName, bool destroyIfMissing);

  static void Describe(engine::Type<InstantiateIngameTextBase>& type);

 protected:
  void OnDisable() override;

 private:
  engine::SceneObject* Create();

  engine::Ref<IngameText> text_;
  int textUse_ = 0;
};

}  // namespace game
