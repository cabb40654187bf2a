/*
 * Registers the cut-scene configs and carries out the take-off one, which looks up the text
 * component below the cut-scene and hands it the authored values. The base type has no fields to
 * register.
 */
#include "game/level/cutscenes/ingame_cut_scene_config.h"

#include "engine/scene/field_codec.h"
#include "game/level/cutscenes/ingame_cutscene.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

void IngameCutSceneConfig::Describe(engine::Type<IngameCutSceneConfig>&) {}
REGISTER_COMPONENT(IngameCutSceneConfig, engine::Component);

void TakeOffCutsceneConfig::Describe(engine::Type<TakeOffCutsceneConfig>& type) {
  type.Field("displayTime", &TakeOffCutsceneConfig::displayTime, "seconds")
      .Field("takeOfText", &TakeOffCutsceneConfig::takeOfText)
      .Field("takeOffVoiceOver", &TakeOffCutsceneConfig::takeOffVoiceOver)
      .Field("textAndVoice", &TakeOffCutsceneConfig::textAndVoice, "the text database entry");
}
REGISTER_COMPONENT(TakeOffCutsceneConfig, IngameCutSceneConfig);

void TakeOffCutsceneConfig::Apply(IngameCutscene& targetCutscene) {
  InstantiateIngameText* text =
      targetCutscene.object().GetComponentInChildren<InstantiateIngameText>(true);
  // A cut-scene without such a text is left as it is.
  if (!text) return;
  // For a text timed by its length, the default 0.06 gives 50 characters 3 seconds.
  text->displayTime = displayTime;
  text->AssignTextDatabaseData(textAndVoice);
}

}  // namespace game
