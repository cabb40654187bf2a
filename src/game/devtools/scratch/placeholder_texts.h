#pragma once

// Placeholder texts and names from the game's first prototypes, kept as they were written: the
// finished game reads its texts from the text database and its names from the configuration.

#include <string_view>

namespace game {

struct Tut_Intro {
  static constexpr std::string_view line1 = "Welcome blahh blahh";
  static constexpr std::string_view line2 = " Welcome blahh blahh";
};

struct Tarrow_Intro {
  /// The "/n" is written out, not a line break.
  static constexpr std::string_view Welcome = "Welcome blahh blahh /n blah blah blah /n";
  static constexpr std::string_view Docking = "Welcome blahh blahh";
};

struct CutsceneTextAsClass {
  Tut_Intro tutIntro;
  Tarrow_Intro tarrowIntro;
};

struct InGameTextAsClass {
  static constexpr std::string_view line1 = "Do something";
  static constexpr std::string_view line2 = "Waring";
};

struct AllTextAsClass {
  CutsceneTextAsClass cutsceneTextClass;
  InGameTextAsClass inGameTextClass;
};

struct Layers {
  std::string_view uiLayer = "UILayer";
  std::string_view playerLayer = "PlayerVehicle";
};

struct Scenes {
  std::string_view loader = "GameLoader";
  std::string_view main = "Main";
};

struct TypeSafeStrings {
  Layers layers;
  Scenes scenes;
};

}  // namespace game
