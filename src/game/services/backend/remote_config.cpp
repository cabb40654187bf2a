/*
 * Reads a flat JSON object into typed values and answers lookups with the caller's fallback when
 * nothing fits. Load reads the file and hands its text to Parse, which fills values_; the getters
 * go through Find, which treats a wrong type like an absent key.
 */
#include "game/services/backend/remote_config.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/log.h"

namespace game {

void RemoteConfig::Load(const std::filesystem::path& file) {
  // Cleared first, so a missing file does not leave the values of an earlier load.
  values_.clear();
  const engine::ReadResult read = engine::ReadFile(file);
  if (read.error == engine::FileError::Missing) return;
  if (read.error != engine::FileError::None || !Parse(read.bytes)) {
    engine::log::Error("RemoteConfig: {} is unreadable; using the game's own values",
                       file.string());
  }
}

bool RemoteConfig::Parse(std::string_view text) {
  values_.clear();
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    // The integer test has to come before the general number test, which also accepts integers: 3
    // is stored as long long and 3.0 as double.
    if (value.is_boolean()) {
      values_[key] = value.get<bool>();
    } else if (value.is_number_integer()) {
      values_[key] = value.get<long long>();
    } else if (value.is_number()) {
      values_[key] = value.get<double>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    }
    // Nested values have no reader; they read as absent.
  }
  return true;
}

template <typename T>
const T* RemoteConfig::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const {
  const bool* value = Find<bool>(key);
  return value ? *value : fallback;
}

// Only whole numbers fit: 3.0 gives the fallback, and so does 3000000000, which would overflow an
// int.
int RemoteConfig::GetInt(std::string_view key, int fallback) const {
  const long long* value = Find<long long>(key);
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return static_cast<int>(*value);
}

// Integers are accepted too, so a file may say 2 where 2.0 is meant.
float RemoteConfig::GetFloat(std::string_view key, float fallback) const {
  if (const double* value = Find<double>(key)) return static_cast<float>(*value);
  if (const long long* value = Find<long long>(key)) return static_cast<float>(*value);
  return fallback;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

}  // namespace game
