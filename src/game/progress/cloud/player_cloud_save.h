#pragma once

// The player's cloud save: the whole record under "legacy_data" (the save file's bytes, as
// Base64 text in a JSON string) and beside it a flat summary of the player's progress that the
// backend's tools can read. Uploads are not waited for; a backend that cannot take them is
// logged and play goes on.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class PlayerData;

class PlayerCloudSave {
 public:
  static constexpr const char* kRecordKey = "legacy_data";

  /// One summary entry: a key and the JSON text of its value.
  using Entry = std::pair<std::string, std::string>;

  /// The record as the JSON text stored under `kRecordKey`.
  static std::string RecordJson(const PlayerData& record);
  /// The record read back from that text; none when it does not read.
  static std::optional<PlayerData> ReadRecordJson(const std::string& json);
  /// The summary entries, in their fixed order.
  static std::vector<Entry> Summary(const PlayerData& record, const std::string& supportId);
  /// "execution_quality": the mean kept quality of the completed levels; 0 with none.
  static float MeanCompletedQuality(const PlayerData& record);
  /// Sends the record and its summary to the backend, when there is one.
  static void Upload(const PlayerData& record, const std::string& supportId);
};

}  // namespace game
