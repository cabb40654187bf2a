#pragma once

// Shows controller buttons inside a text: each tag of the text database ("#A", "#B", "#P",
// "#X", "#S") becomes blank space with the button's picture of the selected control scheme over
// it, so that "Press #A to fire" shows the A button in the sentence.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

class WidgetLabelSpecialCharactersToSprite : public engine::Component {
 public:
  bool executeOnEnable = true;                    ///< Process the label's own text when shown.
  engine::Ref<engine::SceneObject> spritePrefab;  ///< Optional template of a button picture.
  std::vector<engine::Ref<engine::SceneObject>> spriteInstances;  ///< Shown now.
  std::vector<engine::Ref<engine::SceneObject>> spritePool;       ///< Hidden, for reuse.

  void UpdateLabelAndReplace(const std::string& text);
  std::string GetCharacterSpriteName(const std::string& characterTag,
                                     ControlSchemeID controlSchemeId) const;
  void AddControlSchemeVariant(const std::string& characterTag, ControlSchemeID controlSchemeId,
                               const std::string& spriteName);

  static void Describe(engine::Type<WidgetLabelSpecialCharactersToSprite>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReturnSprites();
  engine::SceneObject& TakeSprite();
  const std::string* Find(const std::string& key) const;

  // Tag, or tag + "_" + scheme, to picture, in the order the tags are looked for.
  std::vector<std::pair<std::string, std::string>> specialCharacterDefinitions_;
  std::string textBeforeReplacingTags_;
  bool textGiven_ = false;
};

}  // namespace game
