/*
 * Spawns in-game texts for code that brings its own lines, and holds two static helpers,
 * TextsAllowed and PlaceCopy, that InstantiateIngameText uses as well. The InstantiateText
 * overloads store their arguments in the component's fields and end in Create, which borrows a
 * copy of the prefab, fills its IngameText, sets the closing message and places the copy. text_
 * and textUse_ remember the result so that DestroyedInstantiatedText can end it later.
 */
#include "game/ui/texts/instantiate_ingame_text_base.h"

#include <numeric>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/hud/ingame_screen_element.h"
#include "game/ui/texts/ingame_text.h"

namespace game {

void InstantiateIngameTextBase::Describe(engine::Type<InstantiateIngameTextBase>& type) {
  type.Field("textToDisplay", &InstantiateIngameTextBase::textToDisplay)
      .Field("voiceOverToText", &InstantiateIngameTextBase::voiceOverToText)
      .Field("priority", &InstantiateIngameTextBase::priority, "smaller numbers win")
      .Field("useProceduralTime", &InstantiateIngameTextBase::useProceduralTime,
             "displayTime is seconds per character")
      .Field("displayTime", &InstantiateIngameTextBase::displayTime, "seconds per line")
      .Field("destroyTextOnDisable", &InstantiateIngameTextBase::destroyTextOnDisable)
      .Field("destroyTextIfParentNotActive",
             &InstantiateIngameTextBase::destroyTextIfParentNotActive)
      .Field("inGameTextPrefab", &InstantiateIngameTextBase::inGameTextPrefab)
      .Field("uiRootParentName", &InstantiateIngameTextBase::uiRootParentName)
      .Field("sendMessageTarget", &InstantiateIngameTextBase::sendMessageTarget)
      .Field("message", &InstantiateIngameTextBase::message)
      .Operation("DestroyedInstantiatedText",
                 &InstantiateIngameTextBase::DestroyedInstantiatedText);
}
REGISTER_COMPONENT(InstantiateIngameTextBase, GUIElementSpawnerBaseClass);

// A text can be asked for from OnDisable, which may run while the level or the game is being torn
// down, and nothing should be spawned then. With no manager there is no level to ask about, so
// texts are allowed.
bool InstantiateIngameTextBase::TextsAllowed() {
  if (GameSystems::IsQuitting()) return false;
  GameManager* manager = GameSystems::GameManager();
  return !manager || !manager->LevelIsBeingDestroyed();
}

void InstantiateIngameTextBase::PlaceCopy(engine::SceneObject& copy,
                                          const engine::SceneObject& prefab,
                                          const std::string& uiRootParentName,
                                          bool destroyIfMissing) {
  if (!copy.GetComponent<IngameScreenElement>()) {
    engine::SceneObject* parent =
        uiRootParentName.empty() ? nullptr : engine::World::Get().Find(uiRootParentName);
    // An empty name counts as a missing parent. The tag set here would be lost if Initialize ran
    // afterwards, so callers initialise the text first.
    if (parent)
      copy.SetParent(parent, true);
    else if (destroyIfMissing)
      if (IngameText* text = copy.GetComponent<IngameText>()) text->TagForCleanUp();
  }
  // Local values are relative to the parent, so they are copied once the parent is settled.
  copy.SetLocalPosition(prefab.localPosition());
  copy.SetLocalScale(prefab.localScale());
}

IngameText* InstantiateIngameTextBase::instantedIngameTextObject() const { return text_.TryGet(); }

// Gives one entry per line, in the same order: at 0.05 seconds per character, lines of 20 and 40
// give {1, 2}; without procedural timing both get displayTime.
std::vector<float> InstantiateIngameTextBase::DisplayTimes() const {
  std::vector<float> times;
  times.reserve(textToDisplay.size());
  for (const std::string& line : textToDisplay)
    times.push_back(useProceduralTime ? displayTime * static_cast<float>(line.size())
                                      : displayTime);
  return times;
}

float InstantiateIngameTextBase::TotalDisplayTime() const {
  if (!useProceduralTime) return displayTime;
  std::vector<float> times = DisplayTimes();
  return std::accumulate(times.begin(), times.end(), 0.0f);
}

std::vector<SpawnObjectData> InstantiateIngameTextBase::UIElementObjectPoolRequirements() const {
  if (!inGameTextPrefab) return {};
  return {SpawnObjectData{inGameTextPrefab, 1}};
}

engine::SceneObject* InstantiateIngameTextBase::InstantiateText(std::string text,
                                                                std::string voiceOver,
                                                                bool proceduralDisplayTime,
                                                                float time) {
  return InstantiateText(std::vector<std::string>{std::move(text)},
                         std::vector<std::string>{std::move(voiceOver)}, proceduralDisplayTime,
                         time);
}

engine::SceneObject* InstantiateIngameTextBase::InstantiateText(std::vector<std::string> text,
                                                                std::vector<std::string> voiceOver,
                                                                bool proceduralDisplayTime,
                                                                float time) {
  textToDisplay = std::move(text);
  // HasVoiceOver reads an empty entry as no voice, just like a missing one, so the lines stay
  // silent.
  voiceOverToText = voiceOver.empty() ? std::vector<std::string>{""} : std::move(voiceOver);
  displayTime = time;
  useProceduralTime = proceduralDisplayTime;
  return Create();
}

engine::SceneObject* InstantiateIngameTextBase::Create() {
  // Cleared before the first check that can fail, so a failed call leaves null here and not an
  // older copy.
  referenceToPrefab = nullptr;
  if (!TextsAllowed()) return nullptr;
  engine::SceneObject* prefab = inGameTextPrefab.TryGet();
  engine::SceneObject* copy =
      prefab ? InstantiateGUIElement(*prefab, prefab->position(), glm::quat(1, 0, 0, 0), false)
             : nullptr;
  IngameText* ingameText = copy ? copy->GetComponent<IngameText>() : nullptr;
  if (!ingameText) {
    engine::log::Error(
        "InstantiateIngameText on : {} Cant initialize text prefab as the referenceToPrefab is "
        "null",
        object().name());
    return nullptr;
  }
  referenceToPrefab = copy;
  // The times already include the length, hence the false. An empty textToDisplay gives no times,
  // which makes Initialize log an error and leave the text for LateUpdate to clean up.
  ingameText->Initialize(priority, textToDisplay, voiceOverToText, DisplayTimes(), false);
  // Set after Initialize, whose reset clears both.
  ingameText->sendMessageTarget = sendMessageTarget;
  ingameText->message = message;
  text_ = ingameText;
  textUse_ = ingameText->use();
  PlaceCopy(*copy, *prefab, uiRootParentName, destroyTextIfParentNotActive);
  return copy;
}

void InstantiateIngameTextBase::DestroyedInstantiatedText() {
  // The pooled object may meanwhile carry another spawner's text.
  IngameText* text = text_.TryGet();
  // A changed use number or an inactive object means this spawner's text is over, so nothing is
  // tagged.
  if (text && text->use() == textUse_ && text->object().activeSelf()) text->TagForCleanUp();
}

void InstantiateIngameTextBase::OnDisable() {
  // Without the flag the text runs on after its spawner is disabled, until its time is up or
  // another text replaces it.
  if (destroyTextOnDisable) DestroyedInstantiatedText();
}

}  // namespace game
