#pragma once

// The root of a font template under "Fonts/": it names the font file that a reference font of
// the interface stands for while a language that needs its own glyphs is in use.

#include <string>

#include "engine/scene/component.h"

namespace game {

class UIFont : public engine::Component {
 public:
  std::string file;  ///< The font file, an absolute path of a system font.

  static void Describe(engine::Type<UIFont>& type);
};

}  // namespace game
