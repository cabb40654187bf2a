/*
 * Finds the player's country in two ways: from the system's locale at once, and from a geo-IP
 * service when the settings name a host. OnEnable stores the first answer and starts the lookup
 * without waiting for it. The lookup fills webCountryCode later, and only on success, so the two
 * codes stay separate.
 */
#include "game/services/country/country_locator.h"

#include <nlohmann/json.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/services/config/service_settings.h"
#include "game/services/privacy/locale_country.h"
#include "game/services/web/http_get.h"

namespace game {

namespace {
constexpr const char* kLookupPath = "/json/";

// The service's address from the settings: a bare host is reached over HTTPS.
std::string LookupUrl(const std::string& host) {
  // A value that contains "://" keeps its own scheme. The path brings its own leading slash, so
  // the setting is written without a closing one.
  const bool hasScheme = host.find("://") != std::string::npos;
  return (hasScheme ? host : "https://" + host) + kLookupPath;
}

// Leaves the target untouched when the field is absent, null or of another kind, so a latitude
// sent as text keeps its default and does not throw.
template <typename T>
void Read(const nlohmann::json& json, const char* name, T& into) {
  auto found = json.find(name);
  if (found == json.end() || found->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (found->is_string()) into = found->get<std::string>();
  } else {
    if (found->is_number()) into = found->get<T>();
  }
}
}  // namespace

void CountryLocator::Describe(engine::Type<CountryLocator>& type) {
  type.Field("timeoutSeconds", &CountryLocator::timeoutSeconds,
             "real seconds the geo-IP service has to answer");
}
REGISTER_COMPONENT(CountryLocator, engine::Component);

std::optional<CountryLocator::FreeGeoIpResponseData> CountryLocator::FreeGeoIpResponseData::Parse(
    const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  FreeGeoIpResponseData data;
  Read(json, "ip", data.ip);
  Read(json, "country_code", data.country_code);
  Read(json, "country_name", data.country_name);
  Read(json, "region_code", data.region_code);
  Read(json, "region_name", data.region_name);
  Read(json, "city", data.city);
  Read(json, "zip_code", data.zip_code);
  Read(json, "time_zone", data.time_zone);
  Read(json, "latitude", data.latitude);
  Read(json, "longitude", data.longitude);
  Read(json, "metro_code", data.metro_code);
  // The country code is the one field that must be there; an answer without it counts as a failed
  // lookup, whatever else it holds.
  if (data.country_code.empty()) return std::nullopt;
  return data;
}

void CountryLocator::OnCreate() { Instance = *this; }

std::string CountryLocator::GetCountryCodeFromSystem() {
  // With no country in the locale the code is an empty string.
  return LocaleCountry::Current().value_or(std::string());
}

void CountryLocator::OnEnable() {
  systemCountryCode = GetCountryCodeFromSystem();
  const std::string host = ServiceSettings::Instance().GetString("geoip.host", "");
  if (!host.empty()) _CacheCountryCodeFromWebRequest(LookupUrl(host));
}

// The address is taken by value, as the coroutine outlives the call that started it.
engine::Task<> CountryLocator::_CacheCountryCodeFromWebRequest(std::string url) {
  HttpGet::Limits limits;
  limits.timeoutSeconds = timeoutSeconds;
  ++lookupsRunning;
  const HttpGet::Response response = co_await HttpGet::Fetch(std::move(url), limits);
  // Lowered straight after the wait and before the checks, so the early returns below cannot leave
  // the count too high.
  --lookupsRunning;
  if (!response.ok) {
    engine::log::Warning("Country lookup failed: {}", response.error);
    co_return;
  }
  // The answer also holds the player's address and position: only the country is told.
  const std::optional<FreeGeoIpResponseData> data = FreeGeoIpResponseData::Parse(response.body);
  if (!data) {
    engine::log::Warning("Failed To cache country code via web request");
    co_return;
  }
  engine::log::Info("Cache Country Code From WebRequest: {}", data->country_code);
  webCountryCode = data->country_code;
}

}  // namespace game
