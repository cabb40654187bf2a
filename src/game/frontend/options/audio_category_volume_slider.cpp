/*
 * Converts between a slider position and a volume range, in both directions. Enabling subscribes
 * to the slider and places it from the category's unmuted volume; each change then goes through
 * SliderChanged to the category and, if named, its follower. The subscription lasts from enable to
 * disable.
 */
#include "game/frontend/options/audio_category_volume_slider.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_slider.h"
#include "game/world/audio/sound_director_extensions.h"

namespace game {

namespace {
// The volume stands in for a muted category's remembered one, and the audible one follows
// unless the category is muted now.
void SetChosenVolume(const std::string& name, float volume) {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  auto& remembered = SoundDirectorExtensions::unMutedCategoryVolume;
  auto found = remembered.find(name);
  // A remembered entry alone does not mean muted; the audible volume must also be 0. With 0.8
  // remembered and 0 audible, choosing 0.5 stores 0.5 and leaves the category silent.
  const bool mutedNow = found != remembered.end() && audio.volume(name) == 0;
  if (found != remembered.end()) found->second = volume;
  if (!mutedNow) audio.SetVolume(name, volume);
}
}  // namespace

void AudioCategoryVolumeSlider::Describe(engine::Type<AudioCategoryVolumeSlider>& type) {
  type.Field("category", &AudioCategoryVolumeSlider::category)
      .Field("slaveCategory", &AudioCategoryVolumeSlider::slaveCategory, "follows the category")
      .Field("maxVolume", &AudioCategoryVolumeSlider::maxVolume, "at the right end, 0..1")
      .Field("minVolume", &AudioCategoryVolumeSlider::minVolume, "at the left end, 0..1");
}
REGISTER_COMPONENT(AudioCategoryVolumeSlider, engine::Component);

void AudioCategoryVolumeSlider::OnCreate() {
  if (engine::UISlider* slider = object().GetComponent<engine::UISlider>()) _theSlider = *slider;
}

void AudioCategoryVolumeSlider::OnEnable() {
  engine::UISlider* slider = _theSlider.TryGet();
  if (!slider) return;
  slider->OnChanged.Add(this, &AudioCategoryVolumeSlider::SliderChanged);
  const float range = maxVolume - minVolume;
  const float volume = SoundDirectorExtensions::GetUnmutedCategoryVolume(category);
  // With a range of 0.2 to 0.8, a volume of 0.5 puts the slider at 0.5. Equal limits would divide
  // by zero, so they give position 0.
  const float position = range != 0 ? (volume - minVolume) / range : 0;
  // A slider already in place has no change to report, so the handler is called directly; the
  // follower thus gets its volume on enabling too.
  if (slider->value() != position)
    slider->SetValue(position);
  else
    SliderChanged(position);
}

void AudioCategoryVolumeSlider::OnDisable() {
  if (engine::UISlider* slider = _theSlider.TryGet())
    slider->OnChanged.Remove(this, &AudioCategoryVolumeSlider::SliderChanged);
}

void AudioCategoryVolumeSlider::SliderChanged(float value) {
  const float volume = minVolume + value * (maxVolume - minVolume);
  SetChosenVolume(category, volume);
  if (!slaveCategory.empty()) SetChosenVolume(slaveCategory, volume);
}

}  // namespace game
