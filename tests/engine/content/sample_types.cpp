/*
 * Registers the sample types under the names that the tests' content uses, and describes which
 * members content may set. Each Describe ties a field name to a member, with an optional note that
 * the tool prints. Recorder's handlers append to one journal shared by all its instances.
 */
#include "sample_types.h"

#include "engine/content/code_added_types.h"
#include "engine/testing/test_isolation.h"

namespace engine::sample {

void Halo::Describe(Type<Halo>& type) {
  type.Field("size", &Halo::size, "metres").Field("color", &Halo::color);
}
REGISTER_RECORD(Halo);

void Tuning::Describe(Type<Tuning>& type) {
  type.Field("speed", &Tuning::speed).Field("stars", &Tuning::stars);
}
REGISTER_DATA_ASSET(Tuning, DataAsset);

// Light is described as an operation, which lets an onLit entry call it by name. The lit counter
// is not described, since it is a result and not an authored field.
void Lantern::Describe(Type<Lantern>& type) {
  type.Field("brightness", &Lantern::brightness, "candela")
      .Field("range", &Lantern::range)
      .Field("count", &Lantern::count)
      .Field("label", &Lantern::label)
      .Field("pattern", &Lantern::pattern)
      .Field("halo", &Lantern::halo)
      .Field("offset", &Lantern::offset)
      .Field("target", &Lantern::target)
      .Field("partner", &Lantern::partner)
      .Field("origin", &Lantern::origin)
      .Field("steps", &Lantern::steps)
      .Field("levels", &Lantern::levels)
      .Field("onLit", &Lantern::onLit)
      .Field("area", &Lantern::area)
      .Field("fade", &Lantern::fade)
      .Field("tuning", &Lantern::tuning)
      .Field("control", &Lantern::control)
      .Operation("Light", &Lantern::Light);
}
REGISTER_COMPONENT(Lantern, Component);

// The journal is created on first use, so the initialiser below can already reach it while the
// program's static objects are being set up.
std::vector<std::string>& Recorder::Journal() {
  static std::vector<std::string> journal;
  return journal;
}
// Each test reads the journal of its own scene alone.
const bool kJournalKeptApart = (TestIsolation::Keep(Recorder::Journal()), true);
void Recorder::OnCreate() { Journal().push_back("Create " + name()); }
void Recorder::OnEnable() { Journal().push_back("Enable " + name()); }
REGISTER_COMPONENT(Recorder, Component);

REGISTER_COMPONENT(Pump, Component);

REGISTER_COMPONENT(Spark, Component);
// Without this mark the tool's unused command would list Spark, as no content names it.
ADDED_BY_CODE(Spark);

REGISTER_COMPONENT(Signal, Component);
// Naming Signal as the base here is what ties the two together: use of Foghorn then counts as use
// of Signal.
REGISTER_COMPONENT(Foghorn, Signal);
REGISTER_COMPONENT(Bell, Component);
REGISTER_COMPONENT(ShipBell, Bell);

}  // namespace engine::sample
