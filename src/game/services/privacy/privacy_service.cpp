#include "game/services/privacy/privacy_service.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/network_usage_message.h"
#include "game/services/privacy/locale_country.h"

namespace game {

namespace {
constexpr const char* kStoredAnswers = "legalConsents";
constexpr const char* kDisplayedLegal = "DISPLAYED_LEGAL";
constexpr double kUsableLookupSeconds = 0.5;
constexpr double kLookupTimeoutSeconds = 10;

PrivacyService::PolicyView& PolicyViewSlot() {
  static PrivacyService::PolicyView view;
  return view;
}

engine::Task<std::optional<std::string>> LocaleLookup() {
  // Answered in a later tick, as any outside request is.
  co_await engine::NextFrame();
  co_return LocaleCountry::Current();
}
}  // namespace

REGISTER_STARTUP_DEPENDENCY(IPrivacyService, PrivacyService, kStartupPrivacyService);

PrivacyService::PrivacyService() : PrivacyService(LocaleLookup) {}

PrivacyService::PrivacyService(CountryLookup lookup) : lookup_(std::move(lookup)) {}

engine::Task<bool> PrivacyService::Init(std::any) {
  engine::log::Info("Init PrivacyService...");
  if (state_ == DependencyState::Initialized) {
    throw std::logic_error("PrivacyService already initialized");
  }
  std::vector<std::string> extra;
  const std::optional<std::vector<std::string>> legislations = co_await GetLegislationAsync();
  if (!legislations) {
    // An unknown country is not a fault of the game: the legal dialog simply asks.
    engine::log::Info("PrivacyService is not able to get legislations");
  } else {
    for (const std::string& id : *legislations) extra.push_back(kOptInConsentPrefix + id);
  }

  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  const std::string stored = settings.GetString(kStoredAnswers);
  bool rewrite = stored.empty();
  if (!stored.empty()) {
    if (auto answers = ParseAnswers(stored)) {
      answers_ = std::move(*answers);
    } else {
      // Granting nothing and asking again is the only safe reading of a damaged record.
      engine::log::Error("PrivacyService: the stored consents are unreadable; asking again");
      answers_.clear();
      settings.DeleteKey(kDisplayedLegal);
      rewrite = true;
    }
  }
  // A first launch assumes no consent anywhere: every answer stays open until the player gives
  // it in the legal dialog, whatever the country or language.
  required_ = {kAnalyticsConsent, kTargetedAdsConsent};
  required_.insert(required_.end(), extra.begin(), extra.end());
  state_ = DependencyState::Initialized;
  if (rewrite) Save();
  engine::log::Info("Init PrivacyService Finished, Result: Initialized");
  co_return true;
}

engine::Task<std::optional<std::vector<std::string>>> PrivacyService::GetLegislationAsync() {
  const double start = engine::Time::realTime();
  const engine::Timed<std::optional<std::string>> answer =
      co_await engine::WithTimeout(lookup_(), kLookupTimeoutSeconds);
  if (!answer || !answer.value || !*answer.value) co_return std::nullopt;
  const std::string& country = **answer.value;
  std::vector<std::string> legislations = LegislationsOf(country);
  if (legislations.empty()) {
    engine::log::Info("No GetLegislationAsync() returned no specific legislation for: {}", country);
    const NetworkUsageMessage usage(start, engine::Time::realTime(), kUsableLookupSeconds);
    engine::log::Info("GetLegislationAsync, duration: {}", usage.Duration());
    if (DependencyLocator::Has<IMessageService>()) {
      if (IMessageService* messages = DependencyLocator::Get<IMessageService>()) {
        messages->Publish(usage);
      }
    }
  }
  co_return legislations;
}

std::vector<std::string> PrivacyService::LegislationsOf(const std::string& country) {
  if (country == "CN") return {"PIPL"};
  return {};
}

std::vector<std::string> PrivacyService::Missing() const {
  std::vector<std::string> missing;
  for (const std::string& id : required_) {
    if (!Find(id)) missing.push_back(id);
  }
  return missing;
}

bool PrivacyService::SetConsent(const std::string& id, bool newValue) {
  if (bool* held = const_cast<bool*>(Find(id))) {
    if (*held == newValue) return false;
    *held = newValue;
  } else {
    answers_.emplace_back(id, newValue);
  }
  Save();
  onChange_.Raise(id, newValue);
  return true;
}

bool PrivacyService::HasGivenConsent(const std::string& id) const {
  const bool* answer = Find(id);
  return answer && *answer;
}

bool PrivacyService::HasResponse(const std::string& id) const { return Find(id) != nullptr; }

bool PrivacyService::TryGetResponse(const std::string& id, bool& accepted) const {
  const bool* answer = Find(id);
  if (!answer) return false;
  accepted = *answer;
  return true;
}

void PrivacyService::Reset() {
  // The refusals stay on the disk on purpose, so that the record says what the player
  // withdrew rather than nothing at all.
  engine::StoredSettings::Instance().DeleteKey(kStoredAnswers);
  std::vector<std::string> ids;
  ids.reserve(answers_.size());
  for (const auto& [id, answer] : answers_) ids.push_back(id);
  for (const std::string& id : ids) SetConsent(id, false);
  // Stored also when every answer was already a refusal, and so no change wrote it back.
  if (!answers_.empty()) Save();
  answers_.clear();
}

void PrivacyService::ShowPrivacyPolicy() {
  if (PolicyViewSlot()) {
    PolicyViewSlot()(true);
  } else {
    engine::log::Warning("PrivacyService: no privacy view to show the policy in");
  }
}

void PrivacyService::HidePrivacyPolicy() {
  if (PolicyViewSlot()) PolicyViewSlot()(false);
}

void PrivacyService::SetPolicyView(PolicyView view) { PolicyViewSlot() = std::move(view); }

engine::Task<bool> PrivacyService::RequestATTAuthorization() { co_return false; }

engine::Task<> PrivacyService::ShowATTDialogIfrequired() {
  // The desktop has no tracking prompt: the player's answer is always decided already, by the
  // targeted-ads consent itself.
  co_return;
}

std::vector<std::string> PrivacyService::WithAnswer(bool answer) const {
  std::vector<std::string> ids;
  for (const auto& [id, value] : answers_) {
    if (value == answer) ids.push_back(id);
  }
  return ids;
}

const bool* PrivacyService::Find(const std::string& id) const {
  for (const auto& [key, value] : answers_) {
    if (key == id) return &value;
  }
  return nullptr;
}

void PrivacyService::Save() {
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  settings.SetString(kStoredAnswers, WriteAnswers(answers_));
  // On its way to the disk at once, without the tick waiting for it.
  settings.FlushIfChanged();
}

std::optional<std::vector<std::pair<std::string, bool>>> PrivacyService::ParseAnswers(
    const std::string& text) {
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  std::vector<std::pair<std::string, bool>> answers;
  for (const auto& [id, value] : json.items()) {
    if (!value.is_boolean()) return std::nullopt;
    answers.emplace_back(id, value.get<bool>());
  }
  return answers;
}

std::string PrivacyService::WriteAnswers(const std::vector<std::pair<std::string, bool>>& answers) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [id, value] : answers) json[id] = value;
  return json.dump();
}

}  // namespace game
