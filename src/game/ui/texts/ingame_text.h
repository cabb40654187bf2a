#pragma once

// A short text on the HUD (a hint, a warning, a tutorial line, a subtitle) with a voice-over per
// line. It shows its lines one after the other, each for its own time, then returns itself to
// the UI element pool. At most one text is live: a smaller priority number replaces the live
// text, a larger one is dropped.

#include <string>
#include <vector>

#include "engine/audio/sound_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"

namespace engine {
class UILabel;
}

namespace game {

class IngameText : public engine::Component {
 public:
  /// An entry with this value, or an empty one, has no voice-over.
  static constexpr std::string_view not_available_tag = "#N/A";

  /// The text that is live now.
  static inline engine::Ref<IngameText> existingInstances;

  int priority = 0;  ///< Smaller numbers win.
  std::vector<std::string> text;
  std::vector<std::string> voiceOver;  ///< Audio items per line; may be shorter than `text`.
  bool useProceduralTime = false;      ///< Display times are seconds per character.
  engine::Ref<engine::UILabel> overrideLabel;  ///< Written instead of the label on this object.
  bool taggedForCleanUp = false;
  engine::Ref<engine::SceneObject> sendMessageTarget;  ///< Sent `message` when the text ends.
  std::string message;

  void Initialize(int newPriority, std::vector<std::string> newTextAsList,
                  std::vector<std::string> newVoiceOver, std::vector<float> newDisplayTime,
                  bool newUseProceduralTime);
  void Initialize(int newPriority, std::string newText, std::string newVoiceOver,
                  float newDisplayTime, bool newUseProceduralTime);
  void ShowText(int textElementNumber);
  void ShowNext();
  void TagForCleanUp();
  bool HasVoiceOver(int textElementNumber) const;
  void ResetComponent();
  /// Takes the text database row these lines came from (`line` the one picked of it, or -1 for
  /// all of them), so that a text hidden while the player picks another language, as in the
  /// pause's options, comes back in that language.
  void FollowLanguage(std::string fieldID, int line);
  bool initialized() const { return initialized_; }
  /// Counts the uses of this pooled object, so that a spawner can tell its text from a later one.
  int use() const { return use_; }

  static void Describe(engine::Type<IngameText>& type);

 protected:
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Retranslate();
  void ComparePriorityWithExistingInstance();
  void ReturnToPool();
  void End();
  float DisplayTimeOf(int line) const;

  std::vector<float> displayTime_;
  bool initialized_ = false;
  float currentTime_ = 0;
  float displayTimeForCurrentElement_ = 0;
  int currentTextElement_ = 0;
  engine::SoundHandle refToAudioObject_;
  engine::Ref<engine::UILabel> label_;
  bool notifyParentHasChanged_ = false;
  bool ended_ = false;  // the message was sent for this use
  int use_ = 0;
  std::string fieldID_;  // the row the lines came from; empty for lines given as they are
  int fieldLine_ = -1;
  Language language_ = Language::English;  // the language the lines are in
};

}  // namespace game
