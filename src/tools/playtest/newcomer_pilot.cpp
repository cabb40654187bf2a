/*
 * Carries out what NewcomerMind decides through the virtual devices, and tells of being lost. Fly
 * ends a held click in any picture, but takes a new look only when one is due; the resulting
 * intent goes first to Report, then to Act. The mind alone judges the screen, and the view is used
 * here only to word a report.
 */
#include "tools/playtest/newcomer_pilot.h"

#include <cstdio>

#include "engine/storage/log.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/screen_eyes.h"

namespace playtest {

namespace {
constexpr double kTicksPerSecond = 60;
constexpr int kFireButton = 0;  // the left mouse button, which also clicks
}  // namespace

void NewcomerPilot::Fly(Cockpit& cockpit) {
  VirtualDevices& hands = cockpit.hands();
  const long now = cockpit.ticks();
  grip().BeginPicture(hands, now);
  // Done before the check for a due look, so a click lasts from one call to the next and not until
  // the next look, some 15 ticks on.
  if (clickHeld_) {
    hands.MouseButton(kFireButton, false);
    clickHeld_ = false;
  }
  if (now < nextLook_) return;
  // A person does not look at the same rhythm all the time.
  nextLook_ = now + kLookTicks + cockpit.random().Range(-kLookJitterTicks, kLookJitterTicks + 1);
  const ScreenView view = ScreenEyes::Look();
  const double seconds = static_cast<double>(now) / kTicksPerSecond;
  // Copied before the intent is overwritten, so that the log gets a line only when the doing
  // changes.
  const std::string before = intent_.doing;
  intent_ = mind_.Decide(view, seconds);
  if (intent_.doing != before)
    engine::log::Info("newcomer at {:.1f} s: {} (asked: \"{}\")", seconds, intent_.doing,
                      mind_.task());
  Report(seconds, intent_, view);
  Act(cockpit, intent_);
}

void NewcomerPilot::Act(Cockpit& cockpit, const NewcomerMind::Intent& intent) {
  VirtualDevices& hands = cockpit.hands();
  const long now = cockpit.ticks();
  if (intent.flying) {
    // A hand puts the aim only near where the eye wanted it. The two draws are separate
    // statements, so that their order, and with it the run a seed gives, is fixed.
    const float tremorX = cockpit.random().Range(-1.0f, 1.0f);
    const float tremorY = cockpit.random().Range(-1.0f, 1.0f);
    const glm::vec2 tremor(tremorX, tremorY);
    // Half of a 1/16 step is 1/32: an aim of 0.5 lands between about 0.47 and 0.53 on each axis.
    grip().Steer(hands, intent.aim + tremor * (NewcomerMind::kAimStep * 0.5f));
    grip().Throttle(hands, intent.throttle);
    grip().Fire(hands, intent.fire);
  } else {
    grip().Release(hands);
  }
  using Press = NewcomerMind::Intent::Press;
  switch (intent.press) {
    case Press::None:
      break;
    case Press::Click:
      // The pointer is moved before the button goes down, so that the press falls on the chosen
      // place.
      hands.MouseAt(intent.clickAt);
      hands.MouseButton(kFireButton, true);
      clickHeld_ = true;
      break;
    case Press::Submit:
      grip().Submit(hands, now);
      break;
    case Press::Left:
      grip().FocusPrevious(hands, now);
      break;
    case Press::Right:
      grip().FocusNext(hands, now);
      break;
    case Press::Up:
      grip().FocusUp(hands, now);
      break;
    case Press::Down:
      grip().FocusDown(hands, now);
      break;
  }
}

void NewcomerPilot::Report(double seconds, const NewcomerMind::Intent& intent,
                           const ScreenView& view) {
  // One look that is not lost ends the spell: the count starts again, and the same reason may be
  // told anew.
  if (intent.lost.empty()) {
    if (!reported_.empty())
      std::fprintf(stderr, "newcomer: at %.1f s it found its way again: %s\n", seconds,
                   intent.doing.c_str());
    reported_.clear();
    lostLooks_ = 0;
    return;
  }
  // The count rises first, so the twelfth lost look in a row, after about 3 s, is the earliest
  // that speaks. A reason just told is not repeated.
  if (++lostLooks_ < kLostLooks || intent.lost == reported_) return;
  // Holds only within one spell: with a reason told at 40 s, another at 50 s stays unsaid, but may
  // be told from 60 s.
  if (!reported_.empty() && seconds - reportedAt_ < kReportGapSeconds) return;
  reported_ = intent.lost;
  reportedAt_ = seconds;
  std::fprintf(stderr, "newcomer: lost at %.1f s, %s: %s. It saw: %s\n", seconds,
               intent.doing.c_str(), intent.lost.c_str(), view.Describe().c_str());
}

}  // namespace playtest
