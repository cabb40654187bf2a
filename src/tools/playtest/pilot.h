#pragma once

// A test pilot: once a picture it looks at the cockpit and moves its hands. `idle` only gets
// through the menus, `monkey` presses anything, `ace` plays to win.

#include <memory>
#include <string>

namespace playtest {

class Cockpit;

class Pilot {
 public:
  virtual ~Pilot() = default;
  /// Decides this picture's presses; called before the events are pumped.
  virtual void Fly(Cockpit& cockpit) = 0;

  /// The pilot of that name; null for an unknown one.
  static std::unique_ptr<Pilot> Make(const std::string& name);

 protected:
  /// What every pilot does outside play: confirm what has the focus, now and then, and make a
  /// focus with a direction key when there is none. That gets through dialogs and menus the way
  /// a player in a hurry does.
  void GetThroughMenus(Cockpit& cockpit);

 private:
  long nextMenuPress_ = 0;
};

}  // namespace playtest
