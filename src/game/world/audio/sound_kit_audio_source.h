#pragma once

// A sound placed in the scene: played when its object is enabled (and stopped with it), when it
// is disabled, when a body enters its trigger, when it is clicked, or when called; at the
// listener, at a point that it keeps following, or attached to an object.

#include <string>

#include "engine/audio/sound_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

enum class PlayBackControlMethod {
  None = 0,
  PlayOnEnable = 1,
  PlayAndDisableWithObject = 2,
  OnTriggerEnter = 3,
  UIOnClick = 4,
  PlayOnDisable = 5,
};
ENUM_NAMES(PlayBackControlMethod, None, PlayOnEnable, PlayAndDisableWithObject, OnTriggerEnter,
           UIOnClick, PlayOnDisable);

class SoundKitAudioSource : public engine::Component {
 public:
  std::string nameOfAudioItem;
  bool overrideVolume = false;
  float volume = 1;  ///< With `overrideVolume`.
  float delay = 0;   ///< Seconds before an automatic play.
  PlayBackControlMethod playBackControl = PlayBackControlMethod::None;
  bool useWorldSpacePosition = false;
  engine::Ref<engine::SceneObject> externalWorldSpaceTransform;  ///< Position or parent.
  bool parentToObject = false;

  engine::SoundHandle audioObject() const { return _audioObject; }

  void Play();
  void Stop();
  void OnClick();

  static void Describe(engine::Type<SoundKitAudioSource>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine WaitForAudioManager();
  engine::Routine PlayLater();
  void AutomaticPlay();
  engine::SceneObject& Anchor() const;

  engine::SoundHandle _audioObject;
};

}  // namespace game
