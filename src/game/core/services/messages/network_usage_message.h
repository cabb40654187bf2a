#pragma once

// The timing of one network request (the privacy service's country look-up), so that a slow
// connection can be noticed.

namespace game {

struct NetworkUsageMessage {
  NetworkUsageMessage(double triggerStartTime, double triggerEndTime, double usabilityThreshold)
      : TriggerStartTime(triggerStartTime),
        TriggerEndTime(triggerEndTime),
        UsabilityThreshold(usabilityThreshold) {}

  double TriggerStartTime = 0;
  double TriggerEndTime = 0;
  double UsabilityThreshold = 0;  ///< Seconds a request may take before the connection is bad.

  double Duration() const { return TriggerEndTime - TriggerStartTime; }
  bool BadConnection() const { return UsabilityThreshold < Duration(); }
};

}  // namespace game
