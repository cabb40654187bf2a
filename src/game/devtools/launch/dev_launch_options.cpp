/*
 * Shows the stored developer switches as toggles when the dialog is enabled and writes them back
 * when ApplyOptions runs. The overlay switch is also handed to QLConfig, so that it changes in the
 * running game.
 */
#include "game/devtools/launch/dev_launch_options.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/config/ql_config.h"
#include "game/core/config/resource_keys.h"

namespace game {
namespace {

// A missing toggle counts as off, so ApplyOptions stores 0 for it.
bool On(const engine::Ref<engine::UIToggle>& toggle) {
  const engine::UIToggle* t = toggle.TryGet();
  return t && t->value();
}

void Show(const engine::Ref<engine::UIToggle>& toggle, bool value) {
  if (engine::UIToggle* t = toggle.TryGet()) t->SetValueSilently(value);
}

}  // namespace

void DevLaunchOptions::Describe(engine::Type<DevLaunchOptions>& type) {
  type.Field("dismissOnApply", &DevLaunchOptions::dismissOnApply, "the loader goes on")
      .Field("firstRunToggle", &DevLaunchOptions::firstRunToggle)
      .Field("unlockToggle", &DevLaunchOptions::unlockToggle)
      .Field("noInterneToggle", &DevLaunchOptions::noInterneToggle)
      .Field("debugOverlayToggle", &DevLaunchOptions::debugOverlayToggle)
      .Field("testAdsButton", &DevLaunchOptions::testAdsButton)
      .Operation("ApplyOptions", &DevLaunchOptions::ApplyOptions)
      .Operation("ShowAdsTest", &DevLaunchOptions::ShowAdsTest);
}
REGISTER_COMPONENT(DevLaunchOptions, DialogBaseClass);

void DevLaunchOptions::OnEnable() {
  const engine::StoredSettings& settings = engine::StoredSettings::Instance();
  // Starts off each time, because applying it wipes the stored settings.
  Show(firstRunToggle, false);
  // Only a stored 1 shows as on; any other number shows as off.
  Show(unlockToggle, settings.GetInt(ResourceKeys::PlayerPrefs::UNLOCK_ALL_LEVELS) == 1);
  Show(noInterneToggle, settings.GetInt(ResourceKeys::PlayerPrefs::SIMULATE_NO_INTERNET) == 1);
  if (engine::SceneObject* ads = testAdsButton.TryGet())
    ads->SetActive(QLConfig::PlatformSupportsAds);
  // Comes from QLConfig rather than the stored settings, unlike the two toggles above.
  Show(debugOverlayToggle, QLConfig::ShowDebugOverlay());
}

void DevLaunchOptions::ApplyOptions() {
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  // A first run forgets everything, the player's previous id among it, so that a new record
  // replaces the saved one.
  if (On(firstRunToggle)) settings.DeleteAll();
  // The switches are written after the possible wipe; in the opposite order DeleteAll would take
  // them with it.
  settings.SetInt(ResourceKeys::PlayerPrefs::UNLOCK_ALL_LEVELS, On(unlockToggle) ? 1 : 0);
  settings.SetInt(ResourceKeys::PlayerPrefs::SIMULATE_NO_INTERNET, On(noInterneToggle) ? 1 : 0);
  settings.SetInt(ResourceKeys::PlayerPrefs::SHOW_DEBUG_OVERLAY, On(debugOverlayToggle) ? 1 : 0);
  // A failed save is only logged: the overlay setting below still takes effect and the dialog may
  // still close.
  if (!settings.Save()) engine::log::Error("The launch options could not be saved");
  QLConfig::SetShowDebugOverlay(On(debugOverlayToggle));
  if (dismissOnApply) Dismiss();
}

void DevLaunchOptions::ShowAdsTest() {
  engine::log::Error("DevLaunchOptions.ShowAdsTest is not implemented");
}

}  // namespace game
