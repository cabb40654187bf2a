#pragma once

// Tuning values that the backend hands the game: a flat JSON object read once at start-up from
// `remote_config.json` in the data folder. A key that is absent, or holds a value of another
// kind, gives the caller's default, so that a bad file never changes how the game plays.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace game {

class RemoteConfig {
 public:
  /// Replaces the values with those of the file; a missing file gives none, a damaged one none
  /// and an error in the log.
  void Load(const std::filesystem::path& file);
  /// Reads the values from JSON text; false (and no values) when it is not a flat object.
  bool Parse(std::string_view text);

  bool GetBool(std::string_view key, bool fallback) const;
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;

 private:
  using Value = std::variant<bool, long long, double, std::string>;
  template <typename T>
  const T* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace game
