/*
 * Turns a level object's settings into one pooled text on the HUD. Enable, disable and trigger
 * events, or a direct call, lead to InstantiateText, which borrows a copy of the prefab and passes
 * it to InitializePrefab. That step loads the database row if one is used, works out a time per
 * line, fills the copy's IngameText and places it. The spawner keeps a reference and the use
 * number, by which it later recognises its own text.
 */
#include "game/ui/texts/instantiate_ingame_text.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/core/text/text_database_utility.h"
#include "game/ui/texts/ingame_text.h"
#include "game/ui/texts/instantiate_ingame_text_base.h"

namespace game {

namespace {

constexpr int kRandomDraws = 10;

// One real line is enough: {"", "Hi"} has content, while {"", "#N/A"}, an empty list and a null
// pointer have none.
bool HasContent(const std::vector<std::string>* lines) {
  return lines && std::any_of(lines->begin(), lines->end(), [](const std::string& line) {
           return !line.empty() && line != IngameText::not_available_tag;
         });
}

// The languages whose own lines are shown when they exist; the others read English.
bool Translated(Language language) {
  switch (language) {
    case Language::ChineseTraditional:
    case Language::ChineseSimplified:
    case Language::Japanese:
    case Language::Korean:
    case Language::Spanish:
    case Language::Portuguese:
    case Language::Russian:
    case Language::German:
    case Language::French:
    case Language::Swedish:
    case Language::Italian:
      return true;
    default:
      return false;
  }
}

// At 0.05 seconds per character a line of 40 takes 2 seconds. A white space tag is timed by the
// blanks it stands for, so the lines must come in raw, before their tags are parsed.
float TimeOf(const std::string& line, bool procedural, float displayTime) {
  if (!procedural) return displayTime;
  float characters = TextDatabaseUtility::IsWhiteSpaceTag(line)
                         ? static_cast<float>(TextDatabaseUtility::GetNumberOfWhiteSpaces(line))
                         : static_cast<float>(line.size());
  return displayTime * characters;
}

}  // namespace

void InstantiateIngameText::Describe(engine::Type<InstantiateIngameText>& type) {
  type.Field("contentSource", &InstantiateIngameText::contentSource)
      .Field("pickOneRandom", &InstantiateIngameText::pickOneRandom, "one random line")
      .Field("databaseRefNr", &InstantiateIngameText::databaseRefNr, "informational")
      .Field("fieldID", &InstantiateIngameText::fieldID, "text database key")
      .Field("textToDisplay", &InstantiateIngameText::textToDisplay)
      .Field("voiceOverToText", &InstantiateIngameText::voiceOverToText)
      .Field("delayOnEnable", &InstantiateIngameText::delayOnEnable, "game seconds")
      .Field("priority", &InstantiateIngameText::priority, "smaller numbers win")
      .Field("useProceduralTime", &InstantiateIngameText::useProceduralTime,
             "displayTime is seconds per character")
      .Field("displayTime", &InstantiateIngameText::displayTime, "seconds per line")
      .Field("destroyTextOnDisable", &InstantiateIngameText::destroyTextOnDisable)
      .Field("destroyTextIfParentNotActive", &InstantiateIngameText::destroyTextIfParentNotActive)
      .Field("displayOnlyOnce", &InstantiateIngameText::displayOnlyOnce)
      .Field("inGameTextPrefab", &InstantiateIngameText::inGameTextPrefab)
      .Field("createPrefabEvent", &InstantiateIngameText::createPrefabEvent)
      .Field("uiRootParentName", &InstantiateIngameText::uiRootParentName)
      .Field("sendMessageTarget", &InstantiateIngameText::sendMessageTarget)
      .Field("message", &InstantiateIngameText::message)
      .Operation("InstantiateText", &InstantiateIngameText::Create)
      .Operation("DestroyedInstantiatedText", &InstantiateIngameText::DestroyedInstantiatedText);
}
REGISTER_COMPONENT(InstantiateIngameText, GUIElementSpawnerBaseClass);

void InstantiateIngameText::OnEnable() {
  if (createPrefabEvent != creationMode::OnEnable) return;
  // Invoke is given the operation name registered in Describe, which stands for Create and so for
  // the overload without arguments.
  if (delayOnEnable > 0)
    Invoke("InstantiateText", delayOnEnable);
  else
    InstantiateText();
}

void InstantiateIngameText::OnDisable() {
  // alreadyDisplayed_ is set by each InstantiateText call, whatever event led to it and even when
  // no text came of it.
  if (createPrefabEvent == creationMode::OnDisable && !(displayOnlyOnce && alreadyDisplayed_))
    InstantiateText();
  if (destroyTextOnDisable) DestroyedInstantiatedText();
}

void InstantiateIngameText::OnTriggerEnter(engine::Collider&) {
  if (createPrefabEvent == creationMode::OnTriggerEnter) InstantiateText();
}

void InstantiateIngameText::OnTriggerStay(engine::Collider&) {
  if (createPrefabEvent == creationMode::OnTriggerStay) InstantiateText();
}

std::vector<SpawnObjectData> InstantiateIngameText::UIElementObjectPoolRequirements() const {
  if (!inGameTextPrefab) return {};
  return {SpawnObjectData{inGameTextPrefab, 1}};
}

// The arguments overwrite the authored fields, so a later event shows the same line again. With a
// database source, a row that is found replaces the text.
engine::SceneObject* InstantiateIngameText::InstantiateText(std::string text, std::string voiceOver,
                                                            float time) {
  textToDisplay = {std::move(text)};
  voiceOverToText = {std::move(voiceOver)};
  displayTime = time;
  return InstantiateText();
}

engine::SceneObject* InstantiateIngameText::InstantiateText() {
  if (GameSystems::isReady && GameSystems::instance)
    currentLanguage = GameSystems::instance->currentLanguage;
  referenceToPrefab = nullptr;
  alreadyDisplayed_ = true;
  if (!InstantiateIngameTextBase::TextsAllowed()) return nullptr;
  engine::SceneObject* prefab = inGameTextPrefab.TryGet();
  engine::SceneObject* copy =
      prefab ? InstantiateGUIElement(*prefab, prefab->position(), glm::quat(1, 0, 0, 0), false)
             : nullptr;
  if (!copy || !copy->GetComponent<IngameText>()) {
    engine::log::Error(
        "InstantiateIngameText on : {} Cant initialize text prefab as the referenceToPrefab is "
        "null",
        object().name());
    return nullptr;
  }
  referenceToPrefab = copy;
  InitializePrefab(*copy);
  return copy;
}

int InstantiateIngameText::PickRandomLine() {
  int count = static_cast<int>(textToDisplay.size());
  if (count == 0) return 0;
  engine::Random& random = engine::World::Get().random();
  if (previousRandomNr == -1) return random.Range(0, count);
  int pick = 0;
  // Redraws to avoid the previous line and empty ones, but keeps the tenth draw whatever it is.
  // With two filled lines and even odds, the old one comes up again in 1 of 1024 cases, one half
  // multiplied ten times.
  for (int draw = 1; draw <= kRandomDraws; ++draw) {
    pick = random.Range(0, count);
    if (pick != previousRandomNr && !textToDisplay[pick].empty()) break;
  }
  return pick;
}

void InstantiateIngameText::InitializePrefab(engine::SceneObject& copy) {
  IngameText& ingameText = *copy.GetComponent<IngameText>();
  // Has to run before the times and lines are worked out, because it replaces textToDisplay.
  if (contentSource == ContentSource::Database) UpdateFromDatabase();
  std::vector<float> times = DisplayTimes();
  std::vector<std::string> lines = TextDatabaseUtility::ParseWhiteSpaceTags(textToDisplay);
  if (pickOneRandom) {
    int index = PickRandomLine();
    previousRandomNr = index;
    if (!lines.empty()) {
      std::string voice =
          index < static_cast<int>(voiceOverToText.size()) ? voiceOverToText[index] : std::string();
      // Times can come from the English lines, which may be fewer than the lines shown: index 3
      // with two times takes the second.
      float time = times.empty() ? 0 : times[std::min<std::size_t>(index, times.size() - 1)];
      // The time already includes the length, so the procedural flag is false. The index was drawn
      // from textToDisplay, so the parser has to give one line per entry.
      ingameText.Initialize(priority, lines[index], voice, time, false);
    } else {
      engine::log::Error(
          "InstantiateText.InitializePrefab pickOneRandom : Text to rows are zero, fieldID: {}",
          fieldID);
      ingameText.Initialize(priority, std::string(), std::string(), 0.0f, false);
    }
  } else {
    ingameText.Initialize(priority, lines, voiceOverToText, times, false);
  }
  // This and the assignments below must follow Initialize, whose reset would wipe the row, the
  // target and the message. Lines that did not come from the row are not tied to it.
  if (contentSource == ContentSource::Database && contentState == ContentState::ConnectedToDatabase)
    ingameText.FollowLanguage(fieldID, pickOneRandom ? previousRandomNr : -1);
  ingameText.sendMessageTarget = sendMessageTarget;
  ingameText.message = message;
  text_ = ingameText;
  textUse_ = ingameText.use();
  InstantiateIngameTextBase::PlaceCopy(copy, *inGameTextPrefab, uiRootParentName,
                                       destroyTextIfParentNotActive);
}

std::vector<std::string> InstantiateIngameText::LinesToTime() const {
  // Times follow the English lines whatever the player's language.
  if (!fieldID.empty()) {
    if (textDatabaseData_) return textDatabaseData_->English;
    if (TextDatabase::IsReady() &&
        TextDatabase::Instance->HasLocalizedText(fieldID, Language::English))
      return TextDatabase::Instance->GetLocalizedText(fieldID, Language::English);
  }
  return textToDisplay;
}

std::vector<float> InstantiateIngameText::DisplayTimes() const {
  std::vector<float> times;
  for (const std::string& line : LinesToTime())
    times.push_back(TimeOf(line, useProceduralTime, displayTime));
  return times;
}

float InstantiateIngameText::TotalDisplayTime() const {
  if (!useProceduralTime) return displayTime;
  if (textToDisplay.empty()) return 0;
  std::vector<float> times;
  times.reserve(textToDisplay.size());
  for (const std::string& line : textToDisplay)
    times.push_back(displayTime * static_cast<float>(line.size()));
  // Which line will be picked is not known yet, so the longest counts: at 0.1 seconds per
  // character, lines of 20 and 50 give 5 seconds here and 7 when shown in turn. The empty list has
  // returned earlier, as max_element needs an element to point at.
  if (pickOneRandom) return *std::max_element(times.begin(), times.end());
  return std::accumulate(times.begin(), times.end(), 0.0f);
}

void InstantiateIngameText::DestroyedInstantiatedText() {
  // The pooled object may meanwhile carry another spawner's text.
  IngameText* text = text_.TryGet();
  // If textUse_ is 3 and the object is on use 4, it has been initialised again since and is left
  // alone.
  if (text && text->use() == textUse_ && text->object().activeSelf()) text->TagForCleanUp();
}

void InstantiateIngameText::UpdateFromDatabase() {
  // Each state is set before the check that may return, so an early exit leaves its own reason
  // behind and the lines as they were.
  contentState = ContentState::FailedConnecting;
  if (!TextDatabase::IsReady()) return;
  const TextDatabaseData* entry = TextDatabase::Instance->GetTextItem(fieldID);
  contentState = ContentState::EntryNotFound;
  if (!entry) return;
  textDatabaseData_ = *entry;
  textToDisplay =
      TextDatabase::Instance->GetLocalizedText(fieldID, LocalisationHelper::LanguagePreference());
  std::vector<std::string> voices =
      TextDatabase::Instance->GetLocalizedVoice(fieldID, currentLanguage);
  // Voices go by currentLanguage, the text above by the player's preference. A row without any
  // voice keeps the ones set before.
  if (HasContent(&voices)) voiceOverToText = std::move(voices);
  contentState = ContentState::ConnectedToDatabase;
}

// Fills the fields at once, so TotalDisplayTime can be asked before a text is made. As the source
// becomes Database, InstantiateText reads the row again by its key.
void InstantiateIngameText::AssignTextDatabaseData(const TextDatabaseData& entry) {
  fieldID = entry.FieldID;
  contentSource = ContentSource::Database;
  textDatabaseData_ = entry;
  textToDisplay = GetLocalizedText(currentLanguage, entry);
  voiceOverToText = GetLocalizedVoice(currentLanguage, entry);
  contentState = ContentState::ConnectedToDatabase;
}

bool InstantiateIngameText::CheckIfTranslationExists(const TextDatabaseData& entry,
                                                     Language language) {
  return HasContent(TextDatabase::TextOf(entry, language));
}

// Falls back for the row as a whole: a partly translated list is returned as it is, empty lines
// included.
std::vector<std::string> InstantiateIngameText::GetLocalizedText(Language language,
                                                                 const TextDatabaseData& entry) {
  if (Translated(language) && CheckIfTranslationExists(entry, language))
    return *TextDatabase::TextOf(entry, language);
  return entry.English;
}

std::vector<std::string> InstantiateIngameText::GetLocalizedVoice(Language language,
                                                                  const TextDatabaseData& entry) {
  // The test is on the translated text, not on the voices: a language without text gets the
  // English voices to match, even if it has a voice list. A translated language with no voice list
  // gets them too.
  if (Translated(language) && CheckIfTranslationExists(entry, language))
    if (const std::vector<std::string>* voices = TextDatabase::VoiceOf(entry, language))
      return *voices;
  return entry.VoiceEnglish;
}

}  // namespace game
