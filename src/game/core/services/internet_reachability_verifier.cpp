/*
 * Keeps one reachability status: enabling with an empty probe address settles it as Verified, and
 * otherwise ReportProbe sets it.
 */
#include "game/core/services/internet_reachability_verifier.h"

#include "engine/scene/field_codec.h"

namespace game {

void InternetReachabilityVerifier::Describe(engine::Type<InternetReachabilityVerifier>& type) {
  type.Field("probeAddress", &InternetReachabilityVerifier::probeAddress,
             "address to probe; empty: verified at once");
}
REGISTER_COMPONENT(InternetReachabilityVerifier, engine::Component);

void InternetReachabilityVerifier::OnCreate() {
  Instance = engine::Ref<InternetReachabilityVerifier>(this);
}

// Runs at every enable, but with an address set it leaves the last reported status as it was.
void InternetReachabilityVerifier::OnEnable() {
  if (probeAddress.empty()) status_ = Status::Verified;
}

void InternetReachabilityVerifier::ReportProbe(bool reached) {
  status_ = reached ? Status::Verified : Status::Offline;
}

}  // namespace game
