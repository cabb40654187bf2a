/*
 * Checks that a record built on DictionaryConvertibleRecord turns into a map keyed by the names
 * its Describe gives. Inner records become maps and vectors become lists, while the way back,
 * FromDictionary, throws.
 */
#include "game/core/data/dictionary_convertible.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

// A pilot's flight log with one leg inside it and a list of leg times.
struct LogLeg {
  std::string from = "Harbour";
  float minutes = 12.5f;
  static void Describe(engine::Type<LogLeg>& type) {
    type.Field("from", &LogLeg::from).Field("minutes", &LogLeg::minutes);
  }
};
REGISTER_RECORD(LogLeg);

struct FlightLog : DictionaryConvertibleRecord<FlightLog> {
  std::string pilot = "Vantorr";
  int flights = 3;
  bool certified = true;
  std::vector<int> altitudes = {30, 450};
  std::vector<LogLeg> legs = {LogLeg{}};
  LogLeg last;
  static void Describe(engine::Type<FlightLog>& type) {
    type.Field("pilot", &FlightLog::pilot)
        .Field("flights", &FlightLog::flights)
        .Field("certified", &FlightLog::certified)
        .Field("altitudes", &FlightLog::altitudes)
        .Field("legs", &FlightLog::legs)
        .Field("last", &FlightLog::last);
  }
};
REGISTER_RECORD(FlightLog);

// Describes no field, so its dictionary comes out empty.
struct Blank : DictionaryConvertibleRecord<Blank> {
  static void Describe(engine::Type<Blank>&) {}
};
REGISTER_RECORD(Blank);

namespace {

using Map = DictionaryValue::Map;
using List = DictionaryValue::List;

// The argument's own type picks the kind of value held, so callers spell out std::string and
// std::int64_t instead of passing bare literals.
DictionaryValue Of(auto value) { return DictionaryValue{value}; }

TEST(DictionaryConvertible, GivesEveryFieldWithNumbersListsAndInnerRecordsKept) {
  // The float 12.5f is expected as a double. 12.5 is exact in both, so plain equality works; a
  // value such as 0.1f would differ after widening. The same map serves twice below, in the list
  // and as "last".
  const Map leg = {{"from", Of(std::string("Harbour"))}, {"minutes", Of(12.5)}};
  const Map expected = {
      {"pilot", Of(std::string("Vantorr"))},
      {"flights", Of(std::int64_t{3})},
      {"certified", Of(true)},
      {"altitudes", Of(List{Of(std::int64_t{30}), Of(std::int64_t{450})})},
      {"legs", Of(List{Of(leg)})},
      {"last", Of(leg)},
  };
  EXPECT_EQ(FlightLog{}.ToDictionary(), expected);
}

TEST(DictionaryConvertible, WarnsOfAnEmptyResultAndOffersNoWayBack) {
  EXPECT_TRUE(Blank{}.ToDictionary().empty());
  EXPECT_THROW(DictionaryConvertible::FromDictionary<FlightLog>({}), std::logic_error);
}

}  // namespace
}  // namespace game
