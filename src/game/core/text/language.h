#pragma once

// The languages that texts can be written in. Stored by name ("languagePref"), so the names are
// the ones the player's settings hold.

#include "engine/scene/enum.h"

namespace game {

enum class Language {
  English = 1,
  ChineseTraditional = 2,
  ChineseSimplified = 3,
  Japanese = 4,
  Spanish = 5,
  Portuguese = 6,
  Russian = 7,
  German = 8,
  French = 9,
  Swedish = 10,
  Italian = 11,
  Korean = 12,
};
ENUM_NAMES(Language, English, ChineseTraditional, ChineseSimplified, Japanese, Spanish, Portuguese,
           Russian, German, French, Swedish, Italian, Korean);

}  // namespace game
