#pragma once

// The root of the GUI template: holds every screen and the fonts of the current language.
//
// Only what the game's core calls is declared here so far.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"

namespace game {

class GUIElementFactory;

class GUISystem : public engine::Component {
 public:
  static inline engine::Ref<GUISystem> instance;
  /// The interface's pool manager, a child of the GUI system.
  static game::GUIElementFactory* GUIElementFactory();

  bool isReady = false;  ///< The fonts of the current language are loaded.
  bool attachToWorldCamera = false;

  /// Loads the language's fonts, sets `isReady` and calls `onReady`.
  void SetFontForLanguage(Language language, std::function<void()> onReady);
  /// Puts the UI root back under this object before a level scene goes.
  void ReturnHome();
};

}  // namespace game
