#pragma once

// Finds out in which country the game is played: from the desktop's locale at once and, only
// where the player's settings name a geo-IP service (`geoip.host`), from that service over
// HTTPS. It keeps both answers; nothing else in the game reads them, and by default no
// connection is made.

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace game {

class CountryLocator : public engine::Component {
 public:
  /// The answer of the geo-IP service, by its JSON member names.
  struct FreeGeoIpResponseData {
    std::string ip;
    std::string country_code;
    std::string country_name;
    std::string region_code;
    std::string region_name;
    std::string city;
    std::string zip_code;
    std::string time_zone;
    float latitude = 0;
    float longitude = 0;
    int metro_code = 0;

    /// None when the text is not such an answer or has no country code.
    static std::optional<FreeGeoIpResponseData> Parse(const std::string& text);
  };

  static inline engine::Ref<CountryLocator> Instance;
  static inline std::string systemCountryCode;  ///< From the locale; empty when it has none.
  static inline std::string webCountryCode;     ///< From the service; empty until it answers.
  static inline int lookupsRunning = 0;         ///< Web lookups not yet over.

  float timeoutSeconds = 10;  ///< Real seconds the service has to answer.

  static std::string GetCountryCodeFromSystem();

  static void Describe(engine::Type<CountryLocator>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Task<> _CacheCountryCodeFromWebRequest(std::string url);
};

}  // namespace game
