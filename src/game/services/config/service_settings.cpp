/*
 * Reads a YAML file of nested maps into one flat table of texts, which GetString searches.
 * Instance keeps the last table along with the file's path and write time, and builds a new one
 * when either differs.
 */
#include "game/services/config/service_settings.h"

#include <optional>
#include <system_error>

#include "engine/content/content_parser.h"
#include "engine/scene/content_node.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"

namespace game {

namespace {
using Values = std::map<std::string, std::string, std::less<>>;

// Joins the keys on the way down, so "platform" inside "ads" becomes "ads.platform". A key without
// a value is allowed and stores nothing; a list makes the whole file fail.
bool Flatten(const engine::ContentNode& node, const std::string& prefix, Values& values) {
  if (node.IsScalar()) {
    values[prefix] = node.scalar;
    return true;
  }
  if (!node.IsMap()) return node.IsNull() && !prefix.empty();
  for (const auto& [key, child] : node.entries) {
    std::string path = prefix;
    if (!path.empty()) path += '.';
    path += key;
    if (!Flatten(child, path, values)) return false;
  }
  return true;
}
}  // namespace

const ServiceSettings& ServiceSettings::Instance() {
  // Read again only when the file is another one, or has changed since it was read.
  struct Cache {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    std::optional<ServiceSettings> settings;
  };
  static Cache cache;
  const std::filesystem::path file = engine::DataFolder() / "services.yaml";
  std::error_code missing;
  // Taken before the file is read, so a change during the read shows as a newer time on the next
  // call. A missing file gives a fixed lowest time and is not read again until it appears.
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, missing);
  if (!cache.settings || cache.file != file || cache.written != written) {
    cache.file = file;
    cache.written = written;
    cache.settings.emplace(file);
  }
  return *cache.settings;
}

ServiceSettings::ServiceSettings(const std::filesystem::path& file) {
  const engine::ReadResult read = engine::ReadFile(file);
  if (read.error == engine::FileError::Missing) return;
  std::string error;
  std::optional<engine::ContentNode> root;
  if (read.error == engine::FileError::None) {
    root = engine::ContentParser::Parse(read.bytes, file.string(), error);
  }
  if (!root || !Flatten(*root, "", values_)) {
    // Flatten may have stored some keys before it failed; half a file must not count.
    values_.clear();
    engine::log::Error("ServiceSettings: {} is unreadable ({}); using the defaults", file.string(),
                       error.empty() ? "not a map of settings" : error);
  }
}

std::string ServiceSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

}  // namespace game
