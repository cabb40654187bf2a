/*
 * Runs one pooled HUD text from the moment a spawner fills it until it goes back to the pool.
 * Initialize wipes the previous use, settles the contest for the one live slot and shows the first
 * line; LateUpdate then counts frame time, steps through the lines and hands the object back after
 * the last. TagForCleanUp frees the slot and stops the voice at once, but leaves the return to the
 * next LateUpdate. End, reached through OnDisable, sends the closing message.
 */
#include "game/ui/texts/ingame_text.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/core/text/text_database_utility.h"
#include "game/ui/gui/gui_element_base_class.h"

namespace game {

namespace {

// Texts from the database write a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string line) {
  // Each replacement puts one character where two stood, so the search resumes just past the new
  // break.
  for (std::size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at + 1))
    line.replace(at, 2, "\n");
  return line;
}

}  // namespace

void IngameText::Describe(engine::Type<IngameText>& type) {
  type.Field("priority", &IngameText::priority, "smaller numbers win")
      .Field("text", &IngameText::text)
      .Field("voiceOver", &IngameText::voiceOver, "audio item per line")
      .Field("useProceduralTime", &IngameText::useProceduralTime,
             "display times are seconds per character")
      .Field("overrideLabel", &IngameText::overrideLabel, "written instead of this object's label")
      .Field("sendMessageTarget", &IngameText::sendMessageTarget)
      .Field("message", &IngameText::message, "operation sent to the target when the text ends")
      .Operation("ShowNext", &IngameText::ShowNext)
      .Operation("TagForCleanUp", &IngameText::TagForCleanUp);
}
REGISTER_COMPONENT(IngameText, engine::Component);

// Clears what the last use left in this pooled object. The target, the message and the text row go
// too, so a spawner must set those after Initialize.
void IngameText::ResetComponent() {
  sendMessageTarget = nullptr;
  message.clear();
  text.clear();
  voiceOver.clear();
  initialized_ = false;
  if (engine::UILabel* label = label_.TryGet()) label->SetText("");
  notifyParentHasChanged_ = false;
  taggedForCleanUp = false;
  ended_ = false;
  currentTextElement_ = 0;
  currentTime_ = 0;
  displayTimeForCurrentElement_ = 0;
  refToAudioObject_ = {};
  fieldID_.clear();
  fieldLine_ = -1;
}

void IngameText::FollowLanguage(std::string fieldID, int line) {
  fieldID_ = std::move(fieldID);
  fieldLine_ = line;
  language_ = LocalisationHelper::LanguagePreference();
}

// End empties the row key, so a pooled object coming back for a new use skips this; a text hidden
// in mid-use still has its key and is translated.
void IngameText::OnEnable() {
  if (!fieldID_.empty() && language_ != LocalisationHelper::LanguagePreference()) Retranslate();
}

// The same lines in the language picked since: the line on the screen, its time and its voice
// go on where they were.
void IngameText::Retranslate() {
  language_ = LocalisationHelper::LanguagePreference();
  if (!TextDatabase::IsReady()) return;
  std::vector<std::string> lines = TextDatabaseUtility::ParseWhiteSpaceTags(
      TextDatabase::Instance->GetLocalizedText(fieldID_, language_));
  if (fieldLine_ >= 0) {
    if (fieldLine_ >= static_cast<int>(lines.size())) return;
    lines = {lines[fieldLine_]};
  }
  // The current index, the times and the voices are matched to lines by position, so a row with
  // another number of lines is refused and the old text stays.
  if (lines.size() != text.size()) return;
  text = std::move(lines);
  const bool shown =
      currentTextElement_ >= 0 && currentTextElement_ < static_cast<int>(text.size());
  if (engine::UILabel* label = label_.TryGet(); label && shown)
    label->SetText(WithLineBreaks(text[currentTextElement_]));
}

// Ties go to the newcomer: against a live text of priority 3, a new 3 or 1 takes the slot, while a
// new 5 tags itself.
void IngameText::ComparePriorityWithExistingInstance() {
  IngameText* live = existingInstances.TryGet();
  if (!live || live == this) {
    existingInstances = this;
    return;
  }
  if (live->priority < priority) {
    TagForCleanUp();
    return;
  }
  live->TagForCleanUp();
  existingInstances = this;
}

void IngameText::Initialize(int newPriority, std::vector<std::string> newTextAsList,
                            std::vector<std::string> newVoiceOver,
                            std::vector<float> newDisplayTime, bool newUseProceduralTime) {
  // The reset comes first because the priority contest below may tag this text, and a later reset
  // would wipe the tag.
  ResetComponent();
  ++use_;
  priority = newPriority;
  ComparePriorityWithExistingInstance();
  if (newDisplayTime.empty()) {
    engine::log::Error(
        "IngameText.Initilialize Error: Display time is Null or has no entries Text Line 0: {}",
        newTextAsList.empty() ? "" : newTextAsList.front());
    // Left uninitialised: the next frame cleans it up.
    return;
  }
  // A text that lost the contest stores no lines and starts no voice; LateUpdate returns it
  // because of its tag.
  if (!taggedForCleanUp) {
    useProceduralTime = newUseProceduralTime;
    text = std::move(newTextAsList);
    voiceOver = std::move(newVoiceOver);
    displayTime_ = std::move(newDisplayTime);
    ShowText(currentTextElement_);
  }
  initialized_ = true;
}

void IngameText::Initialize(int newPriority, std::string newText, std::string newVoiceOver,
                            float newDisplayTime, bool newUseProceduralTime) {
  Initialize(newPriority, std::vector<std::string>{std::move(newText)},
             std::vector<std::string>{std::move(newVoiceOver)}, std::vector<float>{newDisplayTime},
             newUseProceduralTime);
}

float IngameText::DisplayTimeOf(int line) const {
  if (displayTime_.empty()) return 0;
  // A line without a time of its own keeps the last one given.
  std::size_t index = std::min(static_cast<std::size_t>(line), displayTime_.size() - 1);
  return displayTime_[index];
}

void IngameText::ShowText(int textElementNumber) {
  if (!label_) label_ = overrideLabel ? overrideLabel : object().GetComponent<engine::UILabel>();
  currentTextElement_ = textElementNumber;
  currentTime_ = 0;
  bool exists = textElementNumber >= 0 && textElementNumber < static_cast<int>(text.size());
  displayTimeForCurrentElement_ = DisplayTimeOf(textElementNumber);
  // A spawner whose times are already multiplied by the line length must leave this flag off, or
  // the length would count twice.
  if (useProceduralTime && exists)
    displayTimeForCurrentElement_ *= static_cast<float>(text[textElementNumber].size());
  if (engine::UILabel* label = label_.TryGet()) {
    label->SetAlpha(1);
    if (exists)
      label->SetText(WithLineBreaks(text[textElementNumber]));
    else
      engine::log::Error("IngameText can't show text element: {} as it's empty or doesnt exist",
                         textElementNumber);
  }
  // A line without a voice lets the previous line's voice run on; a line with one cuts it off.
  if (HasVoiceOver(textElementNumber)) {
    if (!refToAudioObject_.empty()) refToAudioObject_.Stop();
    refToAudioObject_ = engine::Audio::Get().Play(voiceOver[textElementNumber]);
  }
}

void IngameText::ShowNext() { ShowText(currentTextElement_ + 1); }

bool IngameText::HasVoiceOver(int textElementNumber) const {
  if (textElementNumber < 0 || textElementNumber >= static_cast<int>(voiceOver.size()))
    return false;
  const std::string& entry = voiceOver[textElementNumber];
  return !entry.empty() && entry != not_available_tag;
}

void IngameText::TagForCleanUp() {
  // Compared before clearing, since a text that lost the contest does not hold the slot and must
  // not evict the winner.
  if (existingInstances.TryGet() == this) existingInstances = nullptr;
  taggedForCleanUp = true;
  if (!refToAudioObject_.empty()) refToAudioObject_.Stop();
}

void IngameText::ReturnToPool() { ReturnGUIElement(object(), 0); }

void IngameText::LateUpdate() {
  if (taggedForCleanUp) {
    ReturnToPool();
    return;
  }
  if (!initialized_) {
    engine::log::Warning("Ingame text object is not initialized");
    TagForCleanUp();
    return;
  }
  // Tested before this frame's time is added, and strictly: a line of 0 seconds stays through one
  // update and goes once some time has been counted.
  if (currentTime_ > displayTimeForCurrentElement_) {
    if (currentTextElement_ + 1 < static_cast<int>(text.size())) {
      ShowNext();
    } else {
      ReturnToPool();
      return;
    }
  }
  currentTime_ += engine::Time::frameTime();
  if (engine::UILabel* label = label_.TryGet())
    if (engine::UIPanel* panel = label->panel()) object().SetRotation(panel->object().rotation());
  // Done once per use, at the first update, by which time the spawner has moved the copy under its
  // parent.
  if (!notifyParentHasChanged_) {
    if (engine::UILabel* label = label_.TryGet()) label->MarkChanged();
    notifyParentHasChanged_ = true;
  }
}

void IngameText::OnDisable() {
  // Hidden with the HUD (a pause) while still in use: it keeps its line, time and message.
  if (object().activeSelf() && disableCause() == engine::DisableCause::Deactivated) return;
  End();
}

// Does not ask why the text ended, so one that was dropped or replaced sends its message too;
// ended_ keeps a second disable from sending it again.
void IngameText::End() {
  if (existingInstances.TryGet() == this) existingInstances = nullptr;
  fieldID_.clear();
  if (!ended_) {
    ended_ = true;
    if (engine::SceneObject* target = sendMessageTarget.TryGet(); target && !message.empty())
      target->Send(message);
  }
  if (engine::UILabel* label = label_.TryGet()) label->SetAlpha(0);
}

}  // namespace game
