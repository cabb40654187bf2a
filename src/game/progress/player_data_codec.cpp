// The player record as a saved object graph: each class under its own name with its members in
// declaration order, lists as generic lists.

#include <algorithm>

#include "game/progress/player_data.h"
#include "game/progress/save_graph.h"

namespace game {

using engine::nrbf::ClassValue;
using engine::nrbf::PrimitiveType;
using engine::nrbf::TypeSpec;
using engine::nrbf::Value;
using G = SaveGraph;

namespace {

// These member types pair with the matching Value factories in the writers below: kInt with Int32,
// kFloat with Single, kBool with Bool, kString with Text. The type and the value passed to one Add
// describe the same member, so change both together.
const TypeSpec kInt = TypeSpec::Of(PrimitiveType::Int32);
const TypeSpec kFloat = TypeSpec::Of(PrimitiveType::Single);
const TypeSpec kBool = TypeSpec::Of(PrimitiveType::Boolean);
const TypeSpec kString = TypeSpec::String();

// Names under which the enum types stand in the saved graph, so they belong to the save format.
// The plus sign is the .NET spelling for a type nested in another: DisplaySetting inside
// PlayerObjectiveSettings.
constexpr const char* kObjectiveState = "ObjectiveState";
constexpr const char* kDisplaySetting = "PlayerObjectiveSettings+DisplaySetting";
constexpr const char* kDisplayFormat = "PlayerObjectiveSettings+DisplayFormat";
constexpr const char* kSuccessCriteria = "PlayerObjectiveSettings+SuccessCriteria";

// The chain of Add calls fixes the order of the members in the saved class. ReadObjective asks for
// the same names, so a member added or renamed here needs the same change there.
Value WriteObjective(const PlayerObjectiveRecord& r) {
  auto o = G::NewClass("PlayerObjectiveRecord");
  // Each enum member is stored as its int under its enum type name. The numeric values of the
  // enumerators are therefore part of the format: inserting one in the middle would change what
  // existing saves mean.
  o->Add("name", kString, Value::Text(r.name))
      .Add("id", kString, Value::Text(r.id))
      .Add("success", kBool, Value::Bool(r.success))
      .Add("executionQuality", kFloat, Value::Single(r.executionQuality))
      .Add("progress", kFloat, Value::Single(r.progress))
      .Add("completionTime", kFloat, Value::Single(r.completionTime))
      .Add("objectiveState", G::EnumType(kObjectiveState),
           G::Enum(kObjectiveState, static_cast<int>(r.objectiveState)))
      .Add("countable", kBool, Value::Bool(r.countable))
      .Add("displaySetting", G::EnumType(kDisplaySetting),
           G::Enum(kDisplaySetting, static_cast<int>(r.displaySetting)))
      .Add("displayFormat", G::EnumType(kDisplayFormat),
           G::Enum(kDisplayFormat, static_cast<int>(r.displayFormat)))
      .Add("succesCriteria", G::EnumType(kSuccessCriteria),
           G::Enum(kSuccessCriteria, static_cast<int>(r.succesCriteria)))
      .Add("numberOfPursuersThatCameNear", kInt, Value::Int32(r.numberOfPursuersThatCameNear))
      .Add("numberOfPursuersThatDocked", kInt, Value::Int32(r.numberOfPursuersThatDocked))
      .Add("numberOfPursuersThatCompletedTheirMission", kInt,
           Value::Int32(r.numberOfPursuersThatCompletedTheirMission))
      .Add("numberOfPursuersAssignedToTarget", kInt,
           Value::Int32(r.numberOfPursuersAssignedToTarget));
  return Value::Of(o);
}

// Members are fetched by name, not by position. The caller passes only objects that ClassOf has
// recognised, so no null test is made here.
PlayerObjectiveRecord ReadObjective(const ClassValue* o) {
  PlayerObjectiveRecord r;
  r.name = G::Text(o, "name");
  r.id = G::Text(o, "id");
  r.success = G::Bool(o, "success");
  r.executionQuality = G::Float(o, "executionQuality");
  r.progress = G::Float(o, "progress");
  r.completionTime = G::Float(o, "completionTime");
  // The stored number is cast straight back to the enum, the reverse of the static_cast<int> in
  // WriteObjective.
  r.objectiveState = static_cast<ObjectiveState>(G::EnumValue(o, "objectiveState"));
  r.countable = G::Bool(o, "countable");
  r.displaySetting =
      static_cast<PlayerObjectiveSettings::DisplaySetting>(G::EnumValue(o, "displaySetting"));
  r.displayFormat =
      static_cast<PlayerObjectiveSettings::DisplayFormat>(G::EnumValue(o, "displayFormat"));
  // The member name keeps the single "s" in the middle because that is how WriteObjective stores
  // it; a corrected spelling here would no longer match the saved name.
  r.succesCriteria =
      static_cast<PlayerObjectiveSettings::SuccessCriteria>(G::EnumValue(o, "succesCriteria"));
  r.numberOfPursuersThatCameNear = G::Int(o, "numberOfPursuersThatCameNear");
  r.numberOfPursuersThatDocked = G::Int(o, "numberOfPursuersThatDocked");
  r.numberOfPursuersThatCompletedTheirMission =
      G::Int(o, "numberOfPursuersThatCompletedTheirMission");
  r.numberOfPursuersAssignedToTarget = G::Int(o, "numberOfPursuersAssignedToTarget");
  return r;
}

// The objectives are turned into values first, because their list is the last member of the Add
// chain and needs them finished.
Value WriteScore(const ScoreRecord& r) {
  std::vector<Value> objectives;
  objectives.reserve(r.objectiveRecords.size());
  for (const PlayerObjectiveRecord& o : r.objectiveRecords) objectives.push_back(WriteObjective(o));
  auto s = G::NewClass("ScoreRecord");
  s->Add("playerId", kString, Value::Text(r.playerId))
      .Add("playerName", kString, Value::Text(r.playerName))
      .Add("countKills", kBool, Value::Bool(r.countKills))
      .Add("score", kInt, Value::Int32(r.score))
      .Add("rating", kFloat, Value::Single(r.rating))
      .Add("executionQuality", kFloat, Value::Single(r.executionQuality))
      .Add("credits", kInt, Value::Int32(r.credits))
      .Add("creditsCollected", kInt, Value::Int32(r.creditsCollected))
      .Add("creditsUsed", kInt, Value::Int32(r.creditsUsed))
      .Add("Bonus", kInt, Value::Int32(r.Bonus))
      .Add("numberOfKills", kInt, Value::Int32(r.numberOfKills))
      .Add("numberOfEnemiesSpawned", kInt, Value::Int32(r.numberOfEnemiesSpawned))
      .Add("distanceReached", kInt, Value::Int32(r.distanceReached))
      .Add("averageAltitude", kFloat, Value::Single(r.averageAltitude))
      .Add("totalDistance", kInt, Value::Int32(r.totalDistance))
      .Add("playtime", kFloat, Value::Single(r.playtime))
      .Add("completionTime", kFloat, Value::Single(r.completionTime))
      .Add("objectiveRecords", G::ListType("PlayerObjectiveRecord"),
           G::ClassList("PlayerObjectiveRecord", objectives));
  return Value::Of(s);
}

// Mirrors WriteScore member by member. The objectives are handled last and one at a time, since
// each is a class object of its own.
ScoreRecord ReadScore(const ClassValue* s) {
  ScoreRecord r;
  r.playerId = G::Text(s, "playerId");
  r.playerName = G::Text(s, "playerName");
  r.countKills = G::Bool(s, "countKills");
  r.score = G::Int(s, "score");
  r.rating = G::Float(s, "rating");
  r.executionQuality = G::Float(s, "executionQuality");
  r.credits = G::Int(s, "credits");
  r.creditsCollected = G::Int(s, "creditsCollected");
  r.creditsUsed = G::Int(s, "creditsUsed");
  r.Bonus = G::Int(s, "Bonus");
  r.numberOfKills = G::Int(s, "numberOfKills");
  r.numberOfEnemiesSpawned = G::Int(s, "numberOfEnemiesSpawned");
  r.distanceReached = G::Int(s, "distanceReached");
  r.averageAltitude = G::Float(s, "averageAltitude");
  r.totalDistance = G::Int(s, "totalDistance");
  r.playtime = G::Float(s, "playtime");
  r.completionTime = G::Float(s, "completionTime");
  for (const Value* item : G::ListItems(s, "objectiveRecords")) {
    // Items that are not class objects are left out, so a saved list of three with a null in the
    // middle reads back as two objectives. That differs from the level records in Read, where a
    // null entry must hold its place.
    if (const ClassValue* o = G::ClassOf(item)) r.objectiveRecords.push_back(ReadObjective(o));
  }
  return r;
}

// The score record is nested in the level and written for each level, also for one that was never
// played. The reading half has no function of its own: it stands in the level loop of
// NrbfCodec<PlayerData>::Read.
Value WriteLevel(const LevelRecord& r) {
  auto l = G::NewClass("LevelRecord");
  l->Add("levelID", kString, Value::Text(r.levelID))
      .Add("hasBeenPlayed", kBool, Value::Bool(r.hasBeenPlayed))
      .Add("hasBeenCompleted", kBool, Value::Bool(r.hasBeenCompleted))
      .Add("levelDefinitionKey", kString, Value::Text(r.levelDefinitionKey))
      .Add("scoreRecord", G::ClassType("ScoreRecord"), WriteScore(r.scoreRecord));
  return Value::Of(l);
}

// Writes only the record itself. The id under which the player data files it goes separately into
// achivementIDKeys, at the same index.
Value WriteAchievement(const AchievementRecord& r) {
  auto a = G::NewClass("AchievementRecord");
  a->Add("shortID", kString, Value::Text(r.shortID))
      .Add("progress", kFloat, Value::Single(r.progress))
      .Add("reportedToItunes", kBool, Value::Bool(r.reportedToItunes));
  return Value::Of(a);
}

// Used for the key lists, which pair by index with a second list. A null item becomes an empty
// text instead of being skipped, because dropping it would shift every later key onto the wrong
// value.
std::vector<std::string> ReadStrings(const ClassValue* object, const char* member) {
  std::vector<std::string> out;
  for (const Value* item : G::ListItems(object, member)) {
    out.push_back(item->AsText().value_or(std::string()));
  }
  return out;
}

// A null item (a setting with no value) stays absent rather than becoming an empty text.
std::vector<std::optional<std::string>> ReadOptionalStrings(const ClassValue* object,
                                                            const char* member) {
  std::vector<std::optional<std::string>> out;
  for (const Value* item : G::ListItems(object, member)) out.push_back(item->AsText());
  return out;
}

}  // namespace

// Converts the level and achievement lists first, then adds the members in the order in which
// PlayerData declares them. The levels keep their vector order, which matters because
// lastPlayedLevel and the other level fields are positions in that list.
Value NrbfCodec<PlayerData>::Write(const PlayerData& data) {
  std::vector<Value> levels;
  levels.reserve(data.levelRecords.size());
  for (const LevelRecord& level : data.levelRecords) levels.push_back(WriteLevel(level));
  std::vector<Value> achievements;
  achievements.reserve(data.achivementRecordValues.size());
  for (const AchievementRecord& a : data.achivementRecordValues) {
    achievements.push_back(WriteAchievement(a));
  }
  auto p = G::NewClass("PlayerData");
  // The settings and the achievements are each stored as two parallel lists, keys and values.
  // Nothing here compares their lengths; Read copes with lists of unequal length.
  p->Add("playerID", kString, Value::Text(data.playerID))
      .Add("name", kString, Value::Text(data.name))
      .Add("lastPlayedLevel", kInt, Value::Int32(data.lastPlayedLevel))
      .Add("lastCompletedLevel", kInt, Value::Int32(data.lastCompletedLevel))
      .Add("lastCheckPoint", kInt, Value::Int32(data.lastCheckPoint))
      .Add("lastUnlockedLevel", kInt, Value::Int32(data.lastUnlockedLevel))
      .Add("rating", kFloat, Value::Single(data.rating))
      .Add("totalPlayTime", kFloat, Value::Single(data.totalPlayTime))
      .Add("levelRecords", G::ListType("LevelRecord"), G::ClassList("LevelRecord", levels))
      .Add("settingsKeys", G::StringListType(), G::StringList(data.settingsKeys))
      .Add("settingsValues", G::StringListType(), G::StringList(data.settingsValues))
      .Add("achivementIDKeys", G::StringListType(), G::StringList(data.achivementIDKeys))
      .Add("achivementRecordValues", G::ListType("AchievementRecord"),
           G::ClassList("AchievementRecord", achievements));
  return Value::Of(p);
}

// Gives no result only when the root is not a PlayerData object. Past that test, null entries,
// uneven lists, repeated keys and level positions out of range are put right while reading, and a
// record is returned.
std::optional<PlayerData> NrbfCodec<PlayerData>::Read(const Value& root) {
  const ClassValue* p = G::ClassOf(&root);
  if (!p || p->name != "PlayerData") return std::nullopt;
  PlayerData data;
  data.playerID = G::Text(p, "playerID");
  data.name = G::Text(p, "name");
  data.lastPlayedLevel = G::Int(p, "lastPlayedLevel");
  data.lastCompletedLevel = G::Int(p, "lastCompletedLevel");
  data.lastCheckPoint = G::Int(p, "lastCheckPoint");
  data.lastUnlockedLevel = G::Int(p, "lastUnlockedLevel");
  data.rating = G::Float(p, "rating");
  data.totalPlayTime = G::Float(p, "totalPlayTime");
  for (const Value* item : G::ListItems(p, "levelRecords")) {
    const ClassValue* l = G::ClassOf(item);
    LevelRecord level;  // a null entry keeps its catalogue position as an empty record
    if (l) {
      level.levelID = G::Text(l, "levelID");
      level.hasBeenPlayed = G::Bool(l, "hasBeenPlayed");
      level.hasBeenCompleted = G::Bool(l, "hasBeenCompleted");
      level.levelDefinitionKey = G::Text(l, "levelDefinitionKey");
      // A level without a score object keeps the default ScoreRecord that LevelRecord starts with.
      if (const ClassValue* s = G::ClassOf(l->Find("scoreRecord")))
        level.scoreRecord = ReadScore(s);
    }
    // Stands outside the null test so that each saved entry yields one record. With a null as the
    // third of five entries, the fourth and fifth level still land at positions 3 and 4.
    data.levelRecords.push_back(std::move(level));
  }
  // Keys and values pair up by index; an uneven tail is dropped, and so is a repeated key.
  std::vector<std::string> keys = ReadStrings(p, "settingsKeys");
  std::vector<std::optional<std::string>> values = ReadOptionalStrings(p, "settingsValues");
  // With three keys and two values only indices 0 and 1 are used. For a repeated key the first
  // pair wins, since HasSettingKey already finds it when the second one comes up.
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
    if (!data.HasSettingKey(keys[i])) data.UpdateSettings(keys[i], values[i]);
  }
  std::vector<std::string> ids = ReadStrings(p, "achivementIDKeys");
  std::vector<const Value*> achievements = G::ListItems(p, "achivementRecordValues");
  // The same pairing by index as for the settings, but the keys and records are appended by hand.
  // The two push_back calls belong together: they keep both lists equally long and matched.
  for (std::size_t i = 0; i < std::min(ids.size(), achievements.size()); ++i) {
    const ClassValue* a = G::ClassOf(achievements[i]);
    // A null record or an id that is already present skips the whole pair, its key included, so
    // neither list gets an entry without its partner.
    if (!a || data.GetAchievementRecord(ids[i])) continue;
    AchievementRecord record;
    record.shortID = G::Text(a, "shortID");
    record.progress = G::Float(a, "progress");
    record.reportedToItunes = G::Bool(a, "reportedToItunes");
    data.achivementIDKeys.push_back(ids[i]);
    data.achivementRecordValues.push_back(std::move(record));
  }
  // A level index outside the level records points at no level (a file from another catalogue,
  // or a damaged one): it is read as the first level rather than followed out of range.
  const int levels = std::max(static_cast<int>(data.levelRecords.size()), 1);
  // Runs after the level records are read, because their number is the limit. With ten records, 0
  // to 9 are kept while 10 and -1 become 0. With none, the limit is still 1, so 0 is the one value
  // that passes.
  for (int* index : {&data.lastPlayedLevel, &data.lastCompletedLevel, &data.lastCheckPoint,
                     &data.lastUnlockedLevel}) {
    if (*index < 0 || *index >= levels) *index = 0;
  }
  return data;
}

}  // namespace game
