/*
 * Update drives the panel as a state machine that follows the race's own sub-state and changes
 * nothing in the race. It first calls Initialize each frame until the event sender yields a race,
 * then hands over to the countdown, the running clock or one of the end panels. The previous
 * count, the previous whole second and the literal countdown state remember what was last shown,
 * so sounds and tweens fire on a change and not every frame. OnDisable clears the race, which
 * makes the next use start again at Initialize.
 */
#include "game/ui/indicators/race_gameplay_event_indicator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/tweener.h"
#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"
#include "game/objectives/race/race_objective_target.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

namespace {

using SubState = RaceObjectiveTarget::InProgressSubState;

constexpr float kVoiceDelay = 0.07f;

// Whole seconds and hundredths, both cut off rather than rounded; the small allowance keeps a
// time such as 65.07, which a float holds as 65.0699, at 7 hundredths.
std::pair<int, int> SecondsAndHundredths(float seconds) {
  // A negative time would give negative parts, -0.5 becoming 0 and -50, so Racing clamps at zero
  // before it calls this.
  int total = static_cast<int>(std::floor(seconds * 100 + 1e-3f));
  return {total / 100, total % 100};
}

// Skips an unset label and unchanged text, which lets callers write every frame without setting
// the label each time.
void Write(engine::UILabel* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

void Tint(engine::UILabel* label, engine::Color colour) {
  if (label) label->SetColor(colour);
}

void SetDuration(engine::SceneObject* panel, float seconds) {
  if (!panel) return;
  for (engine::Tweener* tween : panel->GetComponentsInChildren<engine::Tweener>(true))
    tween->duration = seconds;
}

}  // namespace

void RaceGameplayEventIndicator::Describe(engine::Type<RaceGameplayEventIndicator>& type) {
  type.Field("raceFinishedDisplayTime", &RaceGameplayEventIndicator::raceFinishedDisplayTime,
             "seconds")
      .Field("timeOutDisplayTime", &RaceGameplayEventIndicator::timeOutDisplayTime, "seconds")
      .Field("countdownType", &RaceGameplayEventIndicator::countdownType)
      .Field("literalCountdownSequenceTextData",
             &RaceGameplayEventIndicator::literalCountdownSequenceTextData,
             "the three words and voices of the start")
      .Field("normalCounterColour", &RaceGameplayEventIndicator::normalCounterColour)
      .Field("criticalCounterColour", &RaceGameplayEventIndicator::criticalCounterColour)
      .Field("inProgressCounterSoundForSeconds",
             &RaceGameplayEventIndicator::inProgressCounterSoundForSeconds)
      .Field("inProgressCounterSoundCritical",
             &RaceGameplayEventIndicator::inProgressCounterSoundCritical)
      .Field("startWidget", &RaceGameplayEventIndicator::startWidget)
      .Field("inProgressWidget", &RaceGameplayEventIndicator::inProgressWidget)
      .Field("completedWidget", &RaceGameplayEventIndicator::completedWidget)
      .Field("failedWidget", &RaceGameplayEventIndicator::failedWidget)
      .Field("startCountDown", &RaceGameplayEventIndicator::startCountDown)
      .Field("timeRemainingSeconds", &RaceGameplayEventIndicator::timeRemainingSeconds)
      .Field("deliminatorLabel", &RaceGameplayEventIndicator::deliminatorLabel)
      .Field("timeRemainingHundreds", &RaceGameplayEventIndicator::timeRemainingHundreds)
      .Field("completionTimeLabel", &RaceGameplayEventIndicator::completionTimeLabel)
      .Field("currentLapLabel", &RaceGameplayEventIndicator::currentLapLabel)
      .Field("lapsRequiredLabel", &RaceGameplayEventIndicator::lapsRequiredLabel);
}
REGISTER_COMPONENT(RaceGameplayEventIndicator, GamePlayEventIndicator);

std::string RaceGameplayEventIndicator::CompletionTimeText(float seconds) {
  auto [whole, hundredths] = SecondsAndHundredths(seconds);
  // Padded, so that 65.07 seconds does not read as 65.7.
  return fmt::format("{}:{:02d}", whole, hundredths);
}

// No widget equals null, so this hides all four panels until the race calls for one.
void RaceGameplayEventIndicator::OnCreate() { ShowOnly(nullptr); }

void RaceGameplayEventIndicator::OnDisable() {
  // Hidden with the whole HUD (a pause) the panel keeps its race, or it would count "Ready"
  // again and replay its end when the game goes on.
  if (object().activeSelf()) return;
  race_ = nullptr;
  initialized_ = false;
  ShowOnly(nullptr);
}

void RaceGameplayEventIndicator::ShowOnly(engine::SceneObject* panel) {
  for (const engine::Ref<engine::SceneObject>* each :
       {&startWidget, &inProgressWidget, &completedWidget, &failedWidget})
    if (engine::SceneObject* widget = each->TryGet()) widget->SetActive(widget == panel);
}

// Runs again each frame until a race is found, since initialized_ is set only at the very end. The
// countdown and clock memory is reset here, so a reused panel does not carry over the state of its
// last race.
void RaceGameplayEventIndicator::Initialize() {
  engine::SceneObject* sender = eventSender.TryGet();
  race_ = sender ? sender->GetComponent<RaceObjectiveTarget>() : nullptr;
  // The manager gives the race right after taking the panel from the pool.
  if (!race_) return;
  SetDuration(completedWidget.TryGet(), raceFinishedDisplayTime);
  SetDuration(failedWidget.TryGet(), timeOutDisplayTime);
  ShowOnly(nullptr);
  literalCountDownState = LiteralCountDownState::NotStarted;
  previousWholeSeconds_ = 0;
  // No real count is -1, so the first number, or a countdown that opens at zero, still gets its
  // voice.
  previousCountDown_ = -1;
  TextDatabase* database = TextDatabase::Instance.get();
  const std::string& id = literalCountdownSequenceTextData.FieldID;
  if (database && TextDatabase::IsReady() && !id.empty()) {
    std::vector<std::string> words = database->GetLocalizedText(id);
    // WordCountDown indexes words 0 to 2 unchecked, so a shorter list is refused and the words
    // already held stay. The voices need no such guard, as PlayVoice checks the range itself.
    if (words.size() >= 3) words_ = words;
    voices_ = database->GetLocalizedVoice(id);
  }
  initialized_ = true;
}

// A line that is out of range, empty or marked "#N/A" stays silent, so a countdown with missing
// voices still shows its text.
void RaceGameplayEventIndicator::PlayVoice(std::size_t line, bool delayed) const {
  if (line >= voices_.size() || voices_[line].empty() || voices_[line] == "#N/A") return;
  if (!engine::Audio::Exists()) return;
  engine::PlayOptions options;
  if (delayed) options.delay = kVoiceDelay;
  engine::Audio::Get().Play(voices_[line], options);
}

void RaceGameplayEventIndicator::PlayTween(engine::SceneObject* panel) const {
  if (auto* controller = panel ? panel->GetComponent<UITweenController>() : nullptr)
    controller->PlayForward();
}

void RaceGameplayEventIndicator::Update() {
  // The frame that initializes shows nothing yet; the race's state is first read on the next one.
  if (!initialized_) {
    Initialize();
    return;
  }
  RaceObjectiveTarget* race = race_.TryGet();
  if (!race || race->objectiveTargetState != ObjectiveState::InProgress) return;
  switch (race->inProgressSubState) {
    case SubState::CountingDown:
      if (countdownType == CountdownType::NumericCountDown)
        NumericCountDown(*race);
      else
        WordCountDown(*race);
      break;
    case SubState::Racing:
      Racing(*race);
      break;
    case SubState::RaceFinished:
      // The panel's own active flag marks the end as already shown, so the tween starts once
      // although this case runs every frame. The time below is written each frame all the same.
      if (engine::SceneObject* done = completedWidget.TryGet(); done && !done->activeSelf()) {
        ShowOnly(done);
        PlayTween(done);
      }
      Write(completionTimeLabel.TryGet(), CompletionTimeText(race->completionTime));
      break;
    case SubState::TimeOut:
      if (engine::SceneObject* failed = failedWidget.TryGet(); failed && !failed->activeSelf()) {
        ShowOnly(failed);
        PlayTween(failed);
      }
      break;
    case SubState::InitializeRace:
    case SubState::StartCountdown:
      break;
  }
}

void RaceGameplayEventIndicator::NumericCountDown(const RaceObjectiveTarget& race) {
  if (engine::SceneObject* start = startWidget.TryGet(); start && !start->activeSelf())
    start->SetActive(true);
  // The cast cuts off the fraction: 3.9 seconds left shows 3, and "GO!" comes up as soon as less
  // than one second is left, not at zero.
  int count = static_cast<int>(race.remainingCountDownToStart);
  if (count != 0) {
    Write(startCountDown.TryGet(), std::to_string(count));
    // Voice 0 is repeated for each new number; voice 1 belongs to "GO!" and plays once.
    if (count != previousCountDown_) PlayVoice(0, false);
  } else {
    if (previousCountDown_ != 0) PlayVoice(1, false);
    Write(startCountDown.TryGet(), "GO!");
  }
  previousCountDown_ = count;
}

void RaceGameplayEventIndicator::WordCountDown(const RaceObjectiveTarget& race) {
  engine::SceneObject* start = startWidget.TryGet();
  if (start && !start->activeSelf()) start->SetActive(true);
  // The words split the countdown into thirds: with 3 seconds in all, the first shows at once, the
  // second when less than 2 are left and the third when less than 1 is.
  float third = race.countDownToStart / 3;
  float left = race.remainingCountDownToStart;
  auto step = [&](LiteralCountDownState next, std::size_t word) {
    literalCountDownState = next;
    Write(startCountDown.TryGet(), words_[word]);
    PlayTween(start);
    PlayVoice(word, true);
  };
  // At most one step a frame, so after a long frame that skips a third the words still come in
  // order, one update apart.
  switch (literalCountDownState) {
    case LiteralCountDownState::NotStarted:
      step(LiteralCountDownState::Ready, 0);
      break;
    case LiteralCountDownState::Ready:
      if (left < race.countDownToStart - third) step(LiteralCountDownState::Steady, 1);
      break;
    case LiteralCountDownState::Steady:
      if (left < race.countDownToStart - 2 * third) step(LiteralCountDownState::Go, 2);
      break;
    case LiteralCountDownState::Go:
      break;
  }
}

void RaceGameplayEventIndicator::Racing(const RaceObjectiveTarget& race) {
  // Both panels are set every frame rather than on entry, so the clock shows properly even if no
  // countdown was seen before.
  if (engine::SceneObject* start = startWidget.TryGet()) start->SetActive(false);
  if (engine::SceneObject* racing = inProgressWidget.TryGet()) racing->SetActive(true);
  float left = race.remainingTime;
  auto [whole, hundredths] = SecondsAndHundredths(std::max(left, 0.0f));
  Write(timeRemainingSeconds.TryGet(), fmt::format("{:02d}", whole));
  Write(timeRemainingHundreds.TryGet(), fmt::format("{:02d}", hundredths));
  Write(currentLapLabel.TryGet(), std::to_string(race.currentLap));
  Write(lapsRequiredLabel.TryGet(), std::to_string(race.numberOfLapsRequired));
  // Compared with the unclamped time, and a time exactly at the threshold already counts as
  // critical.
  bool critical = left <= race.criticalTimeThreshold;
  engine::Color colour = critical ? criticalCounterColour : normalCounterColour;
  Tint(timeRemainingSeconds.TryGet(), colour);
  Tint(timeRemainingHundreds.TryGet(), colour);
  Tint(deliminatorLabel.TryGet(), colour);
  // Ticks when the whole second changes: going from 10.02 to 9.98 takes it from 10 to 9. The
  // memory starts at 0, so a race with a second or more left also ticks on its first frame.
  if (whole != previousWholeSeconds_ && engine::Audio::Exists()) {
    const std::string& tick =
        critical ? inProgressCounterSoundCritical : inProgressCounterSoundForSeconds;
    if (!tick.empty()) engine::Audio::Get().Play(tick);
  }
  // Kept up to date even when no sound was played, so audio that appears later does not tick for a
  // second long past.
  previousWholeSeconds_ = whole;
}

}  // namespace game
