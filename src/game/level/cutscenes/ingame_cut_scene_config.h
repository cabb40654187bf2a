#pragma once

// Adapts a cut-scene before a cut-scene state plays it; the base changes nothing. The take-off
// variant gives the cut-scene's text its localised words and display time.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/text/text_database_data.h"

namespace game {

class IngameCutscene;

class IngameCutSceneConfig : public engine::Component {
 public:
  virtual void Apply(IngameCutscene& targetCutscene) {}

  static void Describe(engine::Type<IngameCutSceneConfig>& type);
};

class TakeOffCutsceneConfig : public IngameCutSceneConfig {
 public:
  float displayTime = 0.06f;  ///< Seconds, per character when the text is timed by its length.
  std::vector<std::string> takeOfText;
  std::vector<std::string> takeOffVoiceOver;
  TextDatabaseData textAndVoice;

  void Apply(IngameCutscene& targetCutscene) override;

  static void Describe(engine::Type<TakeOffCutsceneConfig>& type);
};

}  // namespace game
