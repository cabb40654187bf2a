#pragma once

// Tells whether the game really reaches the internet. With no probe address set it reports
// verified at once: the game then treats the network as there, and leaves it to each service to
// fail by itself. One instance exists; the loader moves it to the main scene.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class InternetReachabilityVerifier : public engine::Component {
 public:
  enum class Status { NotYetVerified, Verified, Offline };

  /// The address to probe; empty: no probe, verified at once.
  std::string probeAddress;

  static inline engine::Ref<InternetReachabilityVerifier> Instance;

  Status status() const { return status_; }
  bool verified() const { return status_ == Status::Verified; }
  /// Reported by whatever probes the address.
  void ReportProbe(bool reached);

  static void Describe(engine::Type<InternetReachabilityVerifier>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Status status_ = Status::NotYetVerified;
};

}  // namespace game
