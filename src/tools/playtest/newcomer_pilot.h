#pragma once

// The pilot who plays for the first time: it sees only the screen (screen_eyes.h), decides as a
// newcomer would (newcomer_mind.h), about four times a second, and acts through the same device
// as the other pilots. It reads no world object and no game state, and it is given no way round
// what the screen fails to say: where the screen shows it no way on, it is lost, and says on
// stderr what it saw and what it looked for.

#include <string>

#include "tools/playtest/newcomer_mind.h"
#include "tools/playtest/pilot.h"

namespace playtest {

class NewcomerPilot : public Pilot {
 public:
  /// `tongue`: the language the game is played in, which it reads.
  explicit NewcomerPilot(FlightHands::Device device = FlightHands::Device::KeysAndMouse,
                         Tongue tongue = Tongue::English)
      : Pilot(device), mind_(device == FlightHands::Device::Pad, tongue) {}
  void Fly(Cockpit& cockpit) override;

  /// Ticks between two looks: about four a second.
  static constexpr long kLookTicks = 15;
  static constexpr int kLookJitterTicks = 3;
  /// Looks in a row it must be lost before it says so: a moment's doubt is no report.
  static constexpr int kLostLooks = 12;
  /// Game seconds between two reports of one time lost, which may change its reason often.
  static constexpr double kReportGapSeconds = 20;

 private:
  void Act(Cockpit& cockpit, const NewcomerMind::Intent& intent);
  void Report(double seconds, const NewcomerMind::Intent& intent, const ScreenView& view);

  NewcomerMind mind_;
  NewcomerMind::Intent intent_;
  long nextLook_ = 0;
  bool clickHeld_ = false;  // the mouse button went down on a button last picture
  int lostLooks_ = 0;
  std::string reported_;  // the last reason for being lost that was said
  double reportedAt_ = 0;
};

}  // namespace playtest
