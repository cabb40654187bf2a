#pragma once

// A test pilot: once a picture it looks at the cockpit and moves its hands. `idle` only gets
// through the menus, `monkey` presses anything, `ace` plays to win.

#include <memory>
#include <string>

#include "tools/playtest/flight_hands.h"

namespace playtest {

class Cockpit;

class Pilot {
 public:
  explicit Pilot(FlightHands::Device device = FlightHands::Device::KeysAndMouse) : grip_(device) {}
  virtual ~Pilot() = default;
  /// Decides this picture's presses; called before the events are pumped.
  virtual void Fly(Cockpit& cockpit) = 0;

  /// A pilot that ends the run itself plays on after a level's line, through the menus, until
  /// it is done; any other ends it when its levels are played.
  virtual bool endsTheRun() const { return false; }
  virtual bool done() const { return false; }

  /// The pilot of that name, with its hands on that device; null for an unknown one. The
  /// visitor stays for `minutes`; the newcomer reads the screen in `language` (by its name;
  /// empty: English).
  static std::unique_ptr<Pilot> Make(const std::string& name, FlightHands::Device device,
                                     double minutes = 0, const std::string& language = "");
  FlightHands::Device device() const { return grip_.device(); }

 protected:
  /// What every pilot does outside play: confirm what has the focus, now and then, and make a
  /// focus with a direction key when there is none. That gets through dialogs and menus the way
  /// a player in a hurry does, who still reads a level's result for a moment before going on.
  void GetThroughMenus(Cockpit& cockpit);
  FlightHands& grip() { return grip_; }

 private:
  FlightHands grip_;
  long nextMenuPress_ = 0;
  std::string shownScreen_;  // the screen seen at the last look
};

}  // namespace playtest
