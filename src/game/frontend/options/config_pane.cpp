/*
 * Switches between the audio and the control pane, keeping track of the one on show. Both display
 * operations go through Display with the panes in opposite order, and Start opens the default one.
 */
#include "game/frontend/options/config_pane.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace game {

void ConfigPane::Describe(engine::Type<ConfigPane>& type) {
  type.Field("defaultPane", &ConfigPane::defaultPane)
      .Field("audioPane", &ConfigPane::audioPane)
      .Field("controlPane", &ConfigPane::controlPane)
      .Operation("DisplayDefaultPane", &ConfigPane::DisplayDefaultPane)
      .Operation("DisplayControlPane", &ConfigPane::DisplayControlPane)
      .Operation("DisplayAudioPane", &ConfigPane::DisplayAudioPane);
}
REGISTER_COMPONENT(ConfigPane, engine::Component);

void ConfigPane::Start() { DisplayDefaultPane(); }

void ConfigPane::DisplayDefaultPane() {
  // An unset default, or one that is not the audio pane, opens the control pane.
  if (defaultPane && defaultPane == audioPane)
    DisplayAudioPane();
  else
    DisplayControlPane();
}

void ConfigPane::Display(const engine::Ref<engine::SceneObject>& shown,
                         const engine::Ref<engine::SceneObject>& hidden) {
  // Nothing is current before the first call, so that call sets both panes whatever their authored
  // state; later repeats for the same pane change nothing.
  if (currentPane_ && currentPane_ == shown) return;
  if (hidden) hidden->SetActive(false);
  if (shown) shown->SetActive(true);
  currentPane_ = shown;
}

void ConfigPane::DisplayControlPane() { Display(controlPane, audioPane); }
void ConfigPane::DisplayAudioPane() { Display(audioPane, controlPane); }

}  // namespace game
