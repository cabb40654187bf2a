#pragma once

// The spawner of in-game texts that level objects carry: authored lines or a text database
// entry in the player's language, all lines in turn or one picked at random, created when the
// spawner is enabled, disabled, entered or told to.

#include <string>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"
#include "game/core/text/text_database_data.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"
#include "game/ui/gui/i_gui_element_object_pool_requirements.h"

namespace engine {
class Collider;
}

namespace game {

class IngameText;

class InstantiateIngameText : public GUIElementSpawnerBaseClass,
                              public IGUIElementObjectPoolRequirements {
 public:
  enum class ContentSource { Local, Database };
  enum class ContentState { LocalContent, EntryNotFound, FailedConnecting, ConnectedToDatabase };
  enum class creationMode { OnEnable, OnDisable, OnCommand, OnTriggerEnter, OnTriggerStay };

  int previousRandomNr = -1;  ///< The index picked last in random mode; -1 for none yet.
  ContentState contentState = ContentState::LocalContent;
  Language currentLanguage = Language::English;
  ContentSource contentSource = ContentSource::Local;
  bool pickOneRandom = false;  ///< Show one line picked at random instead of all in turn.
  int databaseRefNr = 1000;    ///< Informational.
  std::string fieldID;         ///< Text database key of the content.
  std::vector<std::string> textToDisplay;
  std::vector<std::string> voiceOverToText;
  float delayOnEnable = 0;  ///< Game seconds before an `OnEnable` creation; 0 at once.
  int priority = 0;
  bool useProceduralTime = false;  ///< `displayTime` is seconds per character.
  float displayTime = 0;
  bool destroyTextOnDisable = false;
  bool destroyTextIfParentNotActive = true;
  bool displayOnlyOnce = false;  ///< `OnDisable`: only the first time.
  engine::Ref<engine::SceneObject> inGameTextPrefab;
  creationMode createPrefabEvent = creationMode::OnCommand;
  std::string uiRootParentName;
  engine::Ref<engine::SceneObject> sendMessageTarget;
  std::string message;
  engine::Ref<engine::SceneObject> referenceToPrefab;  ///< The copy made last.

  engine::SceneObject* InstantiateText();
  engine::SceneObject* InstantiateText(std::string text, std::string voiceOver, float time);
  /// Ends the text made last, while it is still this spawner's.
  void DestroyedInstantiatedText();
  void AssignTextDatabaseData(const TextDatabaseData& entry);
  float TotalDisplayTime() const;
  std::vector<float> DisplayTimes() const;
  std::vector<SpawnObjectData> UIElementObjectPoolRequirements() const override;
  IngameText* instantedIngameTextObject() const { return text_.TryGet(); }

  static bool CheckIfTranslationExists(const TextDatabaseData& entry, Language language);
  static std::vector<std::string> GetLocalizedText(Language language,
                                                   const TextDatabaseData& entry);
  static std::vector<std::string> GetLocalizedVoice(Language language,
                                                    const TextDatabaseData& entry);

  static void Describe(engine::Type<InstantiateIngameText>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Create() { InstantiateText(); }
  void InitializePrefab(engine::SceneObject& copy);
  void UpdateFromDatabase();
  int PickRandomLine();
  std::vector<std::string> LinesToTime() const;

  engine::Ref<IngameText> text_;
  int textUse_ = 0;
  bool alreadyDisplayed_ = false;
  std::optional<TextDatabaseData> textDatabaseData_;
};

ENUM_NAMES(InstantiateIngameText::ContentSource, Local, Database);
ENUM_NAMES(InstantiateIngameText::ContentState, LocalContent, EntryNotFound, FailedConnecting,
           ConnectedToDatabase);
ENUM_NAMES(InstantiateIngameText::creationMode, OnEnable, OnDisable, OnCommand, OnTriggerEnter,
           OnTriggerStay);

}  // namespace game
