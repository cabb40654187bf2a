/*
 * Replaces tags such as #A in a label's text with blanks and lays button sprites over them.
 * UpdateLabelAndReplace does the work: it takes back the old sprites, rewrites the text, sets it
 * on the label, and only then reads the layout to place a picture over each blank. The picture
 * depends on the selected control scheme, with the plain tag as fallback. Sprites move between
 * spriteInstances, which are shown, and spritePool, which wait for reuse. OnDisable returns them
 * and restores the tagged text.
 */
#include "game/ui/labels/widget_label_special_characters_to_sprite.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/labels/ui_label_extensions.h"
#include "game/ui/layout/widget_attributes.h"

namespace game {

namespace {

// Must stay plain ASCII, because its byte size is also used as its number of printed characters.
constexpr std::string_view kBlank = "    ";  // what a tag turns into
constexpr const char* kDefaultAtlas = "glyphs";

// A place is kept as a character index, not a byte offset, because it is later used to pick from
// the label's character boxes.
struct Occurrence {
  std::string key;
  std::size_t firstCharacter = 0;  // among the printed characters: line breaks do not count
};

// Counts UTF-8 characters by the same rule as the label extensions, so that indexes made here fit
// the ranges asked for there.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Gives None until the game systems are ready and a scheme is selected. The lookup then ends at
// the plain tag's sprite, as no variant is registered for None.
ControlSchemeID SelectedScheme() {
  ControlManager* controls = GameSystems::isReady ? ControlManager::instance.TryGet() : nullptr;
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  return scheme ? scheme->enumID : ControlSchemeID::None;
}

}  // namespace

void WidgetLabelSpecialCharactersToSprite::Describe(
    engine::Type<WidgetLabelSpecialCharactersToSprite>& type) {
  type.Field("executeOnEnable", &WidgetLabelSpecialCharactersToSprite::executeOnEnable,
             "process the label's own text when shown")
      .Field("spritePrefab", &WidgetLabelSpecialCharactersToSprite::spritePrefab, "optional");
}
REGISTER_COMPONENT(WidgetLabelSpecialCharactersToSprite, engine::Component);

void WidgetLabelSpecialCharactersToSprite::OnCreate() {
  // A list that already holds definitions is kept, and the defaults are not added to it.
  if (!specialCharacterDefinitions_.empty()) return;
  // The plain tags come before their variants, and the scan in UpdateLabelAndReplace takes the
  // first match. A variant key begins with its plain tag, so in a text it is the plain tag that
  // matches; variants serve only the lookup by scheme.
  specialCharacterDefinitions_ = {{"#A", "ControllerButtons_A_Button"},
                                  {"#B", "ControllerButtons_B_Button"},
                                  {"#P", "ControllerButtons_Gamepad_Pause_Button"},
                                  {"#X", "ControllerButtons_X_Button"},
                                  {"#S", "ControllerButtons_A_Button"}};
  AddControlSchemeVariant("#S", ControlSchemeID::PS3Controller, "ControllerButtons_X_Button");
  for (ControlSchemeID remote :
       {ControlSchemeID::AppleTvRemoteLandscape, ControlSchemeID::AppleTvRemotePortrait})
    AddControlSchemeVariant("#P", remote, "ControllerButtons_ATV_Remote_Pause");
  for (ControlSchemeID keys : {ControlSchemeID::KeyboardOnly, ControlSchemeID::KeyboardMouse})
    AddControlSchemeVariant("#P", keys, "ControllerButtons_Keyboard_Pause");
}

void WidgetLabelSpecialCharactersToSprite::AddControlSchemeVariant(const std::string& characterTag,
                                                                   ControlSchemeID controlSchemeId,
                                                                   const std::string& spriteName) {
  // The key is the tag, an underscore and the scheme's name, and GetCharacterSpriteName has to
  // build it in the same way.
  specialCharacterDefinitions_.emplace_back(
      characterTag + "_" + std::string(engine::EnumName(controlSchemeId)), spriteName);
}

// The first entry with the key wins. The pointer leads into the vector, so it must not be kept
// while definitions are added.
const std::string* WidgetLabelSpecialCharactersToSprite::Find(const std::string& key) const {
  for (const auto& [tag, sprite] : specialCharacterDefinitions_)
    if (tag == key) return &sprite;
  return nullptr;
}

// Tries the scheme's variant, then the plain tag, and gives an empty name if neither exists. For
// #S the PS3Controller scheme gets the X button, and a scheme without a variant the A button.
std::string WidgetLabelSpecialCharactersToSprite::GetCharacterSpriteName(
    const std::string& characterTag, ControlSchemeID controlSchemeId) const {
  if (const std::string* variant =
          Find(characterTag + "_" + std::string(engine::EnumName(controlSchemeId))))
    return *variant;
  const std::string* own = Find(characterTag);
  return own ? *own : std::string();
}

void WidgetLabelSpecialCharactersToSprite::OnEnable() {
  auto* label = object().GetComponent<engine::UILabel>();
  if (executeOnEnable && label) UpdateLabelAndReplace(label->text());
}

// Putting the tagged text back lets the next enable find the tags again; otherwise it would read
// only the blanks left in their place.
void WidgetLabelSpecialCharactersToSprite::OnDisable() {
  ReturnSprites();
  // Only a text that was given goes back; the authored one was never changed.
  auto* label = object().GetComponent<engine::UILabel>();
  if (textGiven_ && label) label->SetText(textBeforeReplacingTags_);
}

void WidgetLabelSpecialCharactersToSprite::ReturnSprites() {
  for (const engine::Ref<engine::SceneObject>& sprite : spriteInstances) {
    if (engine::SceneObject* shown = sprite.TryGet()) {
      shown->SetActive(false);
      // Switched off before it is pooled, so an idle sprite is not shown. References whose object
      // is gone are dropped by the clear below.
      spritePool.emplace_back(*shown);
    }
  }
  spriteInstances.clear();
}

engine::SceneObject& WidgetLabelSpecialCharactersToSprite::TakeSprite() {
  // Pooled objects may have been destroyed meanwhile, and dropping their references first means
  // the front entry can be used directly.
  std::erase_if(spritePool, [](const engine::Ref<engine::SceneObject>& each) { return !each; });
  engine::SceneObject* sprite = nullptr;
  if (!spritePool.empty()) {
    sprite = spritePool.front().TryGet();
    spritePool.erase(spritePool.begin());
  } else if (engine::SceneObject* prefab = spritePrefab.TryGet()) {
    // New sprites are children of this object, so the label's local coordinates can serve as their
    // positions.
    sprite = &engine::World::Get().Instantiate(*prefab, &object());
  } else {
    sprite = &engine::World::Get().CreateObject("Character Sprite", &object());
    sprite->AddComponent<engine::UISprite>();
  }
  sprite->SetActive(true);
  return *sprite;
}

void WidgetLabelSpecialCharactersToSprite::UpdateLabelAndReplace(const std::string& text) {
  ReturnSprites();
  // Stored even when there is no label. The text may be the label's own string, as on enable, so
  // it is not read again after SetText below.
  textBeforeReplacingTags_ = text;
  textGiven_ = true;
  auto* label = object().GetComponent<engine::UILabel>();
  if (!label) return;

  // Every tag is replaced first, so that the text is measured as it is shown.
  std::string shown;
  std::vector<Occurrence> tags;
  // Runs along with the output text. For "Go #A" it is 3 when the tag is met, so the blank takes
  // characters 3 to 6 and the count ends at 7.
  std::size_t printed = 0;
  for (std::size_t at = 0; at < text.size();) {
    bool replaced = false;
    for (const auto& [key, sprite] : specialCharacterDefinitions_) {
      // Near the end of the text compare sees only the characters left, so a cut-off tag simply
      // does not match.
      if (text.compare(at, key.size(), key) != 0) continue;
      tags.push_back({key, printed});
      shown += kBlank;
      printed += kBlank.size();
      at += key.size();
      replaced = true;
      break;
    }
    if (replaced) continue;
    char byte = text[at++];
    shown += byte;
    // Line breaks and UTF-8 continuation bytes are copied but not counted, since neither has a
    // character box of its own.
    if (byte != '\n' && StartsCharacter(byte)) ++printed;
  }
  label->SetText(shown);
  if (tags.empty()) return;

  // A blank cut off by the label's size is not printed, and gets no picture.
  const std::size_t printedCharacters = label->characterBoxes().size();
  WidgetAttributes* attributes = WidgetAttributes::Instance();
  const std::string atlas = attributes ? attributes->MainAtlas() : kDefaultAtlas;
  ControlSchemeID scheme = SelectedScheme();
  for (const Occurrence& tag : tags) {
    // The whole blank has to be printed: one starting at 3 needs at least 7 boxes. Testing here
    // also avoids the error that the range lookup would log.
    if (tag.firstCharacter + kBlank.size() > printedCharacters) continue;
    std::optional<engine::Bounds> box = UILabelExtensions::GetBoundsOfCharacterIndexRange(
        *label, static_cast<int>(tag.firstCharacter), static_cast<int>(kBlank.size()));
    if (!box) continue;
    engine::SceneObject& sprite = TakeSprite();
    auto* picture = sprite.GetComponent<engine::UISprite>();
    if (!picture) continue;
    picture->atlas = atlas;
    picture->SetSprite(GetCharacterSpriteName(tag.key, scheme));
    int height = engine::RoundToInt(box->size().y);
    glm::ivec2 native = picture->nativeSize();
    // Fits the picture to the height of the text and keeps its proportions: a native 64 by 32 at
    // height 20 becomes 40 wide. A sprite without a native height is made square, which avoids
    // dividing by zero.
    int width = native.y > 0 ? engine::RoundToInt(static_cast<float>(native.x) * height /
                                                  static_cast<float>(native.y))
                             : height;
    picture->SetSize(width, height);
    // One above the label's depth, so that the picture lies over the text.
    picture->depth = label->depth + 1;
    sprite.SetLayer(object().layer());
    sprite.SetLocalPosition({box->center.x, box->center.y, 0});
    // Listed as shown, so that the next text or a disable takes it back into the pool.
    spriteInstances.emplace_back(sprite);
  }
}

}  // namespace game
