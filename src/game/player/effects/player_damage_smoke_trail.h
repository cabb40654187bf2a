#pragma once

// The smoke that a damaged helicopter trails: a light trail below one share of full health, a
// heavy one too below a smaller share, and a damage sound while it is badly hurt.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;

class PlayerDamageSmokeTrail : public engine::Component {
 public:
  float lightDamageThreshold = 0.4f;  ///< Share of full health below which light smoke shows.
  float heavyDamageThreshold = 0.2f;  ///< Share below which heavy smoke shows as well.
  std::string damageAudioId;          ///< Audio item; empty is silent.
  float fadeTime = 0.25f;             ///< Seconds the damage sound fades out over.
  engine::Ref<engine::SceneObject> lightSmokeTrailGameObject;
  engine::Ref<engine::SceneObject> heavySmokeTrailGameObject;
  engine::Ref<PlayerVehicle> m_playerVehicle;
  bool m_hasAudio = false;
  float m_healthPercentage = 1;

  static void Describe(engine::Type<PlayerDamageSmokeTrail>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { Clear(); }
  void OnDisable() override { Clear(); }
  void Update() override;

 private:
  void Clear();
  void Follow(float share);
};

}  // namespace game
