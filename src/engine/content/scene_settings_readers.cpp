/*
 * Keeps one process-wide map from a settings key to the function that reads it; registering a key
 * again replaces its reader.
 */
#include "engine/content/scene_settings_readers.h"

#include <map>

namespace engine {

namespace {
// Being made on first use, the map can be filled from static initialisers in any order.
std::map<std::string, SceneSettingsReaders::Reader, std::less<>>& Readers() {
  static std::map<std::string, SceneSettingsReaders::Reader, std::less<>> readers;
  return readers;
}
}  // namespace

void SceneSettingsReaders::Register(std::string key, Reader reader) {
  Readers()[std::move(key)] = std::move(reader);
}

const SceneSettingsReaders::Reader* SceneSettingsReaders::Find(std::string_view key) {
  auto it = Readers().find(key);
  return it == Readers().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneSettingsReaders::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, reader] : Readers()) keys.push_back(key);
  return keys;
}

}  // namespace engine
