// The JSON that the platform services hand the game: the geo-IP answer and the remote settings.
// The first byte picks the reader, the rest is the answer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/seed_folder.h"
#include "game/services/backend/remote_config.h"
#include "game/services/country/country_locator.h"

namespace {

// The first byte of each seed is the selector that the target strips off, so G and R are no part
// of the JSON. The remote seed holds the four keys the target asks for, one of them a number given
// as text.
fuzz::Seeds MakeSeeds() {
  return {
      {"geoip.json",
       "G{\"ip\":\"192.0.2.7\",\"country_code\":\"DE\",\"country_name\":\"Germany\","
       "\"region_code\":\"BE\",\"region_name\":\"Berlin\",\"city\":\"Berlin\",\"zip_code\":"
       "\"10115\",\"time_zone\":\"Europe/Berlin\",\"latitude\":52.5,\"longitude\":13.4,"
       "\"metro_code\":0}"},
      {"remote.json",
       "R{\"INVERT_VERTICAL_AXIS\":true,\"CONTROLLER_SENSITIVITY_Standalone\":0.8,"
       "\"TUTORIAL_ALLOW_ADS\":false,\"TUTORIAL_AD_TYPE\":2,\"nested\":{\"a\":[1,2]},"
       "\"THE_FLEET_AI_UNIT_SPEED_Cargo\":\"12.5\"}"},
  };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeedsIfAsked(MakeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a selector byte there is nothing to read, and size - 1 below would wrap to a huge
  // length.
  if (size == 0) return 0;
  const std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Only the low bit counts, so every byte value picks a reader: G is 71, odd, for geo-IP; R is
  // 82, even, for the remote settings.
  if (data[0] & 1) {
    game::CountryLocator::FreeGeoIpResponseData::Parse(answer);
  } else {
    game::RemoteConfig config;
    if (config.Parse(answer)) {
      config.GetBool("INVERT_VERTICAL_AXIS", false);
      config.GetInt("TUTORIAL_AD_TYPE", 0);
      config.GetFloat("CONTROLLER_SENSITIVITY_Standalone", 1);
      config.GetString("THE_FLEET_AI_UNIT_SPEED_Cargo", "");
    }
  }
  return 0;
}
