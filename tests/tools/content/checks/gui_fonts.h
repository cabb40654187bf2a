#pragma once

// The GUI's fonts for a content folder of a content check's test: Latin regular and bold by
// default, and the Asian pair for Japanese and Korean, as the game's own font loader has them.

#include <map>
#include <string>

namespace game {

inline void AddGuiFonts(std::map<std::string, std::string>& files) {
  files["templates/Fonts/Latin-Regular.yaml"] =
      "name: Latin-Regular\ncomponents: [UIFont: {file: "
      "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf}]\n";
  files["templates/Fonts/Latin-Bold.yaml"] =
      "name: Latin-Bold\ncomponents: [UIFont: {file: "
      "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf}]\n";
  files["templates/Fonts/Asian-Regular.yaml"] =
      "name: Asian-Regular\ncomponents: [UIFont: {file: "
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc}]\n";
  files["templates/Fonts/Asian-Bold.yaml"] =
      "name: Asian-Bold\ncomponents: [UIFont: {file: "
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc}]\n";
  files["templates/Prefabs/Systems/GUISystem.yaml"] = R"(name: GUISystem
children:
  - name: Fonts
    components:
      - LocalizedFontLoader:
          defaultRegularFont: Latin-Regular
          defaultBoldFont: Latin-Bold
          regularFont: [{fontPrefabName: Asian-Regular, language: Japanese}, {fontPrefabName: Asian-Regular, language: Korean}]
          boldFont: [{fontPrefabName: Asian-Bold, language: Japanese}, {fontPrefabName: Asian-Bold, language: Korean}]
)";
}

}  // namespace game
