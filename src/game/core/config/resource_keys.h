/*
 * Groups fixed strings by use in nested structs, as compile-time constants that any file can
 * include without a source file to link. Two enumerations with numbered values follow, and the
 * name lists after the struct repeat their enumerators. QLConfig builds on PlayerPrefs and
 * QualityLevels, so those strings decide which stored values it finds.
 */
#pragma once

// The constant keys of stored settings, texts, sprites, audio, files, remote settings and
// environments, and two enumerations that content names. Code uses these instead of spelling a
// key twice.

#include <string_view>

#include "engine/scene/enum.h"

namespace game {

struct ResourceKeys {
  struct Sprites {
    static constexpr std::string_view SocialPlatformIcon = "_SocialPlatformIcon";
  };
  struct Text {
    static constexpr std::string_view SocialPlatformLoginText = "SocialPlatform_LoginText_";
    static constexpr std::string_view QualityLevelText = "Settings_QualityLevel_";
    static constexpr std::string_view Level_PlayerObjectives_Primary_CategoryHeader =
        "PlayerObjectives_Primary_CategoryHeader";
    static constexpr std::string_view Level_PlayerObjectives_Bonus_CategoryHeader =
        "PlayerObjectives_Bonus_CategoryHeader";
  };
  // QualityLevelDefinitions spells these two names itself, so a change here must be made there
  // too. The name is also what gets stored: after a rename, an old stored "max" would no longer be
  // found and would read as "min".
  struct QualityLevels {
    static constexpr std::string_view MIN = "min";
    static constexpr std::string_view MAX = "max";
  };
  // The strings do not always follow the constants' names: Ingame_UI is "UI" and
  // Ingame_CutsceneAudio is "CutSceneAudio" with a capital S. Searching for one spelling can miss
  // the other.
  struct AudioCategories {
    static constexpr std::string_view Menu_Audio = "MenuAudio";
    static constexpr std::string_view Ingame_Audio = "IngameAudio";
    static constexpr std::string_view Menu_Music = "MenuMusic";
    static constexpr std::string_view Ingame_Music = "IngameMusic";
    static constexpr std::string_view Ingame_UI = "UI";
    static constexpr std::string_view Ingame_Notifications = "Notifications";
    static constexpr std::string_view Ingame_SFX_Weapons = "SFX - Weapons";
    static constexpr std::string_view Ingame_SFX = "SFX";
    static constexpr std::string_view Ingame_CutsceneAudio = "CutSceneAudio";
  };
  struct AudioItems {
    static constexpr std::string_view TitleScreenMusic = "MainMenuMusic";
  };
  // Values already saved stay under the old string when one of these changes, and a read then
  // gives its default: with another UNLOCK_ALL_LEVELS key, QLConfig would read 0 and keep the
  // levels locked. The mixed letter case is part of the keys.
  struct PlayerPrefs {
    static constexpr std::string_view LANGUAGE_PREFERENCE = "languagePref";
    static constexpr std::string_view SIMULATE_NO_INTERNET = "sim_no_net";
    // The same key as SIMULATE_NO_INTERNET, as the settings have always had it.
    static constexpr std::string_view SIMULATE_NO_FIRSTRUN = "sim_no_net";
    static constexpr std::string_view UNLOCK_ALL_LEVELS = "unlock_levels";
    static constexpr std::string_view PREVIOUS_PLAYER_ID = "PrevPID";
    // Holds the level's name, not its index.
    static constexpr std::string_view QUALITY_LEVEL = "QUALITY_LEVEL";
    static constexpr std::string_view SHOW_DEBUG_OVERLAY = "SHOW_DEBUG_OVERLAY";
    static constexpr std::string_view LAST_LAUNCHED_VERSION = "LAST_LAUNCHED_VERSION";
    static constexpr std::string_view ANALYTICS_CONSENT = "ANALYTICS_CONSENT";
    static constexpr std::string_view TARGETED_ADS_CONSENT = "TARGETED_ADS_CONSENT";
    static constexpr std::string_view OPT_IN_CONSENT = "OPT_IN_CONSENT";
    // A separate key from DISPLAYED_LEGAL, although it begins with the same text; setting one
    // leaves the other as it was.
    static constexpr std::string_view DISPLAYED_LEGAL_AT_START = "DISPLAYED_LEGAL_AT_START";
    static constexpr std::string_view NOTIFICATIONS_SETUP = "NOTIFICATIONS_SETUP";
    static constexpr std::string_view DISPLAYED_LEGAL = "DISPLAYED_LEGAL";
    static constexpr std::string_view LEGAL_CONSENTS = "legalConsents";
  };
  struct FileNames {
    // Already ends in the extension below, so nothing is to be appended.
    static constexpr std::string_view HighScoreData_SaveFile = "HighScoreData.dat";
  };
  struct FileExtensions {
    // The dot is included.
    static constexpr std::string_view PLAYERDATA_EXTENSION = ".dat";
  };
  struct RemoteSettings {
    static constexpr std::string_view SWAPPED_CONTROLLER_POSITIONS = "SWAPPED_CONTROLLER_POSITIONS";
    static constexpr std::string_view INVERT_VERTICAL_AXIS = "INVERT_VERTICAL_AXIS";
    static constexpr std::string_view CONTROLLER_SENSITIVITY = "CONTROLLER_SENSITIVITY";
    static constexpr std::string_view AD_PLATFORM = "AD_PLATFORM";
    static constexpr std::string_view SKIP_RATING_UNLOCK = "SKIP_RATING_UNLOCK";
    static constexpr std::string_view AI_UNIT_SPEED = "AI_UNIT_SPEED";
  };
  struct Environment {
    static constexpr std::string_view PRODUCTION = "production";
    static constexpr std::string_view DEV = "dev";
    static constexpr std::string_view EDITOR = "editor";
  };

  // Values without a number count on from the one before: Spawnpoint_A is 2, so Spawnpoint_D is 5,
  // and Checkpoint_Four is 13 + 4 = 17. Inserting a name shifts those after it up to the next
  // fixed number.
  enum class SpawnpointID {
    NotSet = 0,
    Default = 1,
    Spawnpoint_A = 2,
    Spawnpoint_B,
    Spawnpoint_C,
    Spawnpoint_D,
    Spawnpoint_E,
    Spawnpoint_F,
    Spawnpoint_G,
    Spawnpoint_H,
    Spawnpoint_I,
    Spawnpoint_J,
    Spawnpoint_K,  // 12
    // Fixed at 13, right after Spawnpoint_K. One more spawn point before it would also get 13, and
    // the language accepts two enumerators with the same number without an error.
    Checkpoint_Zero = 13,
    Checkpoint_One,
    Checkpoint_Two,
    Checkpoint_Three,
    Checkpoint_Four,
    Checkpoint_Five,
    Checkpoint_Six,
    Checkpoint_Seven,
    Checkpoint_Eight,
    Checkpoint_Nine,
    Checkpoint_Ten,  // 23
  };
  // Each value is written out, so adding or moving a line does not renumber the others.
  enum class AudioItemEnum {
    NoAudio = 0,
    CheckPointBeep = 1,
    ScoreCounterTick = 2,
    AchievementReported = 3,
    CreditPickUpSound = 4,
    TutorialAudio = 5,
    FirstMissionIntroCutscene = 6,
    ArrivalAtFleetCutscene = 7,
  };
};

// The enumerators are listed a second time here, in the order of their declaration; one added to
// the enum needs adding here as well.
ENUM_NAMES(ResourceKeys::SpawnpointID, NotSet, Default, Spawnpoint_A, Spawnpoint_B, Spawnpoint_C,
           Spawnpoint_D, Spawnpoint_E, Spawnpoint_F, Spawnpoint_G, Spawnpoint_H, Spawnpoint_I,
           Spawnpoint_J, Spawnpoint_K, Checkpoint_Zero, Checkpoint_One, Checkpoint_Two,
           Checkpoint_Three, Checkpoint_Four, Checkpoint_Five, Checkpoint_Six, Checkpoint_Seven,
           Checkpoint_Eight, Checkpoint_Nine, Checkpoint_Ten);
ENUM_NAMES(ResourceKeys::AudioItemEnum, NoAudio, CheckPointBeep, ScoreCounterTick,
           AchievementReported, CreditPickUpSound, TutorialAudio, FirstMissionIntroCutscene,
           ArrivalAtFleetCutscene);

}  // namespace game
