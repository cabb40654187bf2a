/*
 * Answers questions about the level catalogue by scanning the list for an id, and lets remote
 * settings override each level's ad policy. The other lookups go through GetLevelIndex, so the
 * first entry wins where ids repeat. Nothing is cached, so changes to the list show in the next
 * call.
 */
#include "game/core/levels/level_stack_object.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void LevelStackObject::Describe(engine::Type<LevelStackObject>& type) {
  type.Field("levels", &LevelStackObject::levels, "in catalogue order");
}
REGISTER_DATA_ASSET(LevelStackObject, engine::DataAsset);

const LevelDefinition& LevelStackObject::GetLevelDefinition(std::string_view id) const {
  const int index = GetLevelIndex(id);
  // The check comes before the cast below, which would turn -1 into a huge index.
  if (index < 0) throw std::out_of_range("no level " + std::string(id) + " in the catalogue");
  return levels[static_cast<std::size_t>(index)];
}

int LevelStackObject::GetLevelIndex(std::string_view id) const {
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].levelID == id) return static_cast<int>(i);
  return -1;
}

// Two kinds of miss differ here: an unknown `id` throws, while a next id that is not in the
// catalogue gives -1.
int LevelStackObject::GetNextLevelIndex(std::string_view id) const {
  return GetLevelIndex(GetLevelDefinition(id).nextLevelID);
}

std::vector<std::string> LevelStackObject::GetPrequisiteLevelIDs(std::string_view levelID) const {
  std::vector<std::string> chain;
  // The starting level counts as seen, so it never appears in its own chain. If A needs B and B
  // needs A, the chain from A is just B.
  std::set<std::string, std::less<>> seen{std::string(levelID)};
  std::string next = GetLevelDefinition(levelID).prerequisiteLevelID;
  // An authoring loop would otherwise never end.
  while (!next.empty() && seen.insert(next).second) {
    chain.push_back(next);
    // A prerequisite that names a level outside the catalogue throws here, after its id was added,
    // so the caller gets no partial chain.
    next = GetLevelDefinition(next).prerequisiteLevelID;
  }
  return chain;
}

// The pointers refer to elements of `levels`; adding or removing entries can leave them dangling.
std::vector<const LevelDefinition*> LevelStackObject::GetPrequisiteLevelDefinitions(
    std::string_view levelID) const {
  std::vector<const LevelDefinition*> chain;
  for (const std::string& id : GetPrequisiteLevelIDs(levelID))
    chain.push_back(&GetLevelDefinition(id));
  return chain;
}

namespace {

std::string Upper(std::string text) {
  // The character is taken as unsigned because std::toupper is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// For a level with id "L1" the keys are "L1_ALLOW_ADS" and "L1_AD_TYPE". The two settings are
// independent, and an empty answer keeps the level's present value.
void LevelStackObject::UpdateWithRemoteSettings(
    const std::function<std::string(const std::string& key)>& lookup) {
  for (LevelDefinition& level : levels) {
    if (const std::string ads = lookup(level.levelID + "_ALLOW_ADS"); !ads.empty()) {
      // Matching ignores case, so "OnReplay" is accepted; the log below shows the text as
      // received. An unknown word is logged and changes nothing.
      const std::string upper = Upper(ads);
      if (upper == "NEVER") {
        level.allowAds = LevelDefinition::AllowAds::Never;
      } else if (upper == "ONREPLAY") {
        level.allowAds = LevelDefinition::AllowAds::OnReplay;
      } else if (upper == "ALWAYS") {
        level.allowAds = LevelDefinition::AllowAds::Always;
      } else {
        engine::log::Error("Exception failed for UpdateWithRemoteSettings: {}", ads);
      }
    }
    if (const std::string type = lookup(level.levelID + "_AD_TYPE"); !type.empty()) {
      const std::string upper = Upper(type);
      if (upper == "FULLSCREEN") {
        level.adType = AdType::FullScreen;
      } else if (upper == "INTERSTITIAL") {
        level.adType = AdType::Interstitial;
      } else if (upper == "VIDEO") {
        level.adType = AdType::Video;
      } else if (upper == "BANNER") {
        level.adType = AdType::Banner;
      } else {
        engine::log::Error("Exception failed for UpdateWithRemoteSettings: {}", type);
      }
    }
  }
}

}  // namespace game
