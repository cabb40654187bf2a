/*
 * Shows subtitle lines in step with a playing sound. Display, started at each enabling, loads the
 * localized lines, finds the sound by name, then polls its playback time against the show and hide
 * times of the current line. currentTextIndex ties the two lists together: it picks the line in
 * textToDisplay and its timing in srtTimings. When the lines are through or the sound has gone,
 * the state machine can be moved on.
 */
#include "game/ui/texts/display_audio_subtitles.h"

#include <charconv>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/ui/texts/instantiate_ingame_text_base.h"

namespace game {

namespace {

std::string Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<double> Number(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: from_chars stops at the first character it cannot use, so
  // "12a" fails the end test.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

// "h:mm:ss.fff" or "h:mm", as seconds.
std::optional<double> TimeSpan(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t colon = text.find(':', start);
    fields.push_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (fields.size() < 2 || fields.size() > 3) return {};
  std::optional<double> hours = Number(fields[0]);
  std::optional<double> minutes = Number(fields[1]);
  std::optional<double> seconds = fields.size() == 3 ? Number(fields[2]) : 0.0;
  if (!hours || !minutes || !seconds) return {};
  // "00:01:02.500" gives 0 + 60 + 2.5 = 62.5, while two fields are hours and minutes: "1:30" gives
  // 3600 + 1800 = 5400.
  return *hours * 3600 + *minutes * 60 + *seconds;
}

}  // namespace

void DisplayAudioSubtitles::Describe(engine::Type<DisplayAudioSubtitles>& type) {
  type.Field("subtitleText", &DisplayAudioSubtitles::subtitleText, "entry whose FieldID is shown")
      .Field("srtTimings", &DisplayAudioSubtitles::srtTimings, "one 'show --> hide' per line")
      .Field("audioItemEnum", &DisplayAudioSubtitles::audioItemEnum, "the audio followed")
      .Field("changeStateOnHide", &DisplayAudioSubtitles::changeStateOnHide,
             "move the state machine on when done")
      .Field("targetStateMachine", &DisplayAudioSubtitles::targetStateMachine);
}
REGISTER_COMPONENT(DisplayAudioSubtitles, engine::Component);

// half must be 0 for the show time or 1 for the hide time: "00:00:01,500 --> 00:00:04,000" gives
// 1.5 and 4. A timing that cannot be read gives 0.
float DisplayAudioSubtitles::ReadTiming(const std::string& timing, int half) {
  std::string text = timing;
  for (char& c : text)
    if (c == ',') c = '.';
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    std::size_t arrow = text.find("-->", start);
    std::string piece = text.substr(start, arrow - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (arrow == std::string::npos) break;
    start = arrow + 3;
  }
  if (pieces.size() != 2) return 0;
  std::optional<double> seconds = TimeSpan(Trim(pieces[half]));
  return seconds ? static_cast<float>(*seconds) : 0;
}

// A line without a timing gets 0 here and for hiding, so it is due as soon as it is reached and
// due to go as soon as it is up.
float DisplayAudioSubtitles::CurrentLineShowTime() const {
  if (currentTextIndex < 0 || currentTextIndex >= static_cast<int>(srtTimings.size())) return 0;
  return ReadTiming(srtTimings[currentTextIndex], 0);
}

float DisplayAudioSubtitles::CurrentLineHideTime() const {
  if (currentTextIndex < 0 || currentTextIndex >= static_cast<int>(srtTimings.size())) return 0;
  return ReadTiming(srtTimings[currentTextIndex], 1);
}

void DisplayAudioSubtitles::OnEnable() {
  if (!targetStateMachine)
    targetStateMachine = object().GetComponentInParent<GameObjectStateMachine>();
  StartRoutine(Display());
}

void DisplayAudioSubtitles::OnDisable() {
  if (state != State::Displaying) return;
  HideCurrentLine();
  state = State::FinishedDisplaying;
}

void DisplayAudioSubtitles::DisplayCurrentLine(int index) {
  auto* spawner = object().GetComponent<InstantiateIngameTextBase>();
  if (spawner && index >= 0 && index < static_cast<int>(textToDisplay.size()))
    spawner->InstantiateText(textToDisplay[index], std::string(), false,
                             std::numeric_limits<float>::max());
  // Set even when nothing could be spawned, so the wait for the hide time and OnDisable run the
  // same way.
  state = State::Displaying;
}

void DisplayAudioSubtitles::HideCurrentLine() {
  if (auto* spawner = object().GetComponent<InstantiateIngameTextBase>())
    spawner->DestroyedInstantiatedText();
}

// No value means there is no audio or the sound is no longer among those playing; Display takes
// either as the end.
std::optional<double> DisplayAudioSubtitles::AudioTime() const {
  if (!engine::Audio::Exists()) return {};
  for (const engine::PlayingSound& sound : engine::Audio::Get().playing())
    if (sound.handle.id() == audioSource.id()) return sound.time;
  return {};
}

bool DisplayAudioSubtitles::FindAudio() {
  // Without sound there is nothing to follow yet: the search waits for it.
  if (!engine::Audio::Exists()) return false;
  std::string_view name = engine::EnumName(audioItemEnum);
  for (const engine::PlayingSound& sound : engine::Audio::Get().playing()) {
    // A substring match: the first playing sound whose item contains the enum's name is taken.
    if (sound.item.find(name) == std::string::npos) continue;
    audioSource = sound.handle;
    return true;
  }
  return false;
}

engine::Routine DisplayAudioSubtitles::Display() {
  currentTextIndex = 0;
  Language language =
      GameSystems::instance ? GameSystems::instance->currentLanguage : Language::English;
  textToDisplay.clear();
  if (TextDatabase::IsReady() && !subtitleText.FieldID.empty())
    textToDisplay = TextDatabase::Instance->GetLocalizedText(subtitleText.FieldID, language);
  // A handle that is already set is followed as it is, without a search.
  if (audioSource.empty()) co_await engine::Until([this] { return FindAudio(); });
  while (currentTextIndex < static_cast<int>(textToDisplay.size())) {
    state = State::WaitingToDisplay;
    // Once the audio has ended no later line can come: the rest are skipped.
    co_await engine::Until([this] {
      std::optional<double> time = AudioTime();
      return !time || *time >= CurrentLineShowTime();
    });
    // The wait ends for two reasons; asking again tells a line that is due from a sound that has
    // ended.
    if (!AudioTime()) break;
    DisplayCurrentLine(currentTextIndex);
    co_await engine::Until([this] {
      std::optional<double> time = AudioTime();
      return !time || *time >= CurrentLineHideTime();
    });
    HideCurrentLine();
    ++currentTextIndex;
    co_await engine::NextFrame();
  }
  state = State::FinishedDisplaying;
  // Reached also after the audio stopped early or when there were no lines, so missing text alone
  // does not hold up the state machine.
  if (changeStateOnHide)
    if (GameObjectStateMachine* machine = targetStateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
