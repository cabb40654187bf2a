/*
 * Checks how the quality level is read, stored and passed on to the renderer's quality, what each
 * platform offers, and when a quality setting switches its object off. The level is kept under
 * QUALITY_LEVEL in the process-wide StoredSettings, and no fixture clears it here, so the first
 * test needs that key to be unset when it starts.
 */
#include <gtest/gtest.h>

#include "engine/render/quality.h"
#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "game/core/config/game_object_quality_setting.h"
#include "game/core/config/ql_config.h"

namespace game {
namespace {

TEST(QLConfig, ReadsMinWithoutAStoredLevelAndAfterAnUnknownOne) {
  EXPECT_EQ(QLConfig::QualityLevel().name, "min");
  EXPECT_EQ(QLConfig::QualityLevel().maxShaderLod, 200);

  // Written straight into the settings, because SetQualityLevel refuses unknown names and would
  // never store this one.
  engine::StoredSettings::Instance().SetString("QUALITY_LEVEL", "ultra");
  engine::ExpectErrorLog("no quality level is defined for (will use min): ultra");
  EXPECT_EQ(QLConfig::QualityLevel().name, "min");
}

TEST(QLConfig, SelectsAndStoresAKnownLevelAndIgnoresAnUnknownOne) {
  QLConfig::SetQualityLevel("min");
  EXPECT_EQ(engine::Quality::level(), engine::Quality::kMin) << "the picture follows the setting";
  QLConfig::SetQualityLevel("max");
  EXPECT_EQ(QLConfig::QualityLevelIndex(), 1);
  EXPECT_EQ(engine::Quality::level(), engine::Quality::kMax);
  EXPECT_EQ(QLConfig::QualityLevel().maxLevelDetail, 10);
  engine::ExpectErrorLog("SetQualityLevel Failed for: ultra");
  // A refused name must leave all three as "max" set them: the stored text, the index and the
  // picture's quality.
  QLConfig::SetQualityLevel("ultra");
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("QUALITY_LEVEL"), "max");
  EXPECT_EQ(QLConfig::QualityLevelIndex(), 1);
  EXPECT_EQ(engine::Quality::level(), engine::Quality::kMax);
}

TEST(QLConfig, KnowsEachPlatformsSocialFeatures) {
  struct Row {
    Platform platform;
    bool social;
    QLSocialPlatform service;
    bool automaticControls;
  };
  // The last row casts a bare 9 to show the answers for a value the other rows do not name: no
  // social service, but automatic controls.
  const Row rows[] = {
      {Platform::editor, false, QLSocialPlatform::None, false},
      {Platform::iOS, true, QLSocialPlatform::GameCenter, false},
      {Platform::tvOS, true, QLSocialPlatform::GameCenter, true},
      {Platform::Standalone, false, QLSocialPlatform::None, false},
      {Platform::AndroidMobile, true, QLSocialPlatform::GooglePlayGames, false},
      {static_cast<Platform>(9), false, QLSocialPlatform::None, true},
  };
  for (const Row& row : rows) {
    const int at = static_cast<int>(row.platform);
    EXPECT_EQ(QLConfig::PlatformHasSocialFeatures(row.platform), row.social) << at;
    EXPECT_EQ(QLConfig::GetSocialPlatform(row.platform), row.service) << at;
    EXPECT_EQ(QLConfig::UseAutomaticControlSchemeSelection(row.platform), row.automaticControls)
        << at;
  }
  EXPECT_EQ(QLConfig::SupportedLanguages().size(), 8u);
  EXPECT_EQ(QLConfig::SupportedLanguages().front(), Language::English);
  EXPECT_EQ(QLConfig::LastLaunchedVersion(), "UNKNOWN");
}

TEST(GameObjectQualitySetting, RemovesWhatTheLevelDoesNotAllow) {
  struct Row {
    const char* quality;
    int level;
    bool kept;
  };
  // The rows bracket the highest level kept: under min it is 0, since 1 is removed; under max it
  // lies from 1 to 10, since 11 is removed.
  for (const Row row :
       {Row{"min", 1, false}, Row{"min", 0, true}, Row{"max", 1, true}, Row{"max", 11, false}}) {
    QLConfig::SetQualityLevel(row.quality);
    engine::World world;
    world.CreateScene("Test");
    engine::SceneObject& spray = world.CreateObject("Spray");
    // The object stays inactive while the component is added and filled in, so that activation
    // judges the category and level of the row and not the defaults.
    spray.SetActive(false);
    auto& setting = spray.AddComponent<GameObjectQualitySetting>();
    setting.category = GameObjectQualitySetting::QualityCatgeory::VFXDetail;
    setting.level = row.level;
    spray.SetActive(true);
    EXPECT_EQ(spray.activeSelf(), row.kept) << row.quality << " " << row.level;
  }
}

}  // namespace
}  // namespace game
