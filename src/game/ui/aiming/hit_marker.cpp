/*
 * Listens for struck targets while enabled and turns each report into a timed mark and a sound.
 * Show sets the kind of hit and its time, Update counts that time down, and Paint works out the
 * sprite's colour and size from them, so the sprite itself keeps no state that matters here.
 */
#include "game/ui/aiming/hit_marker.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_sprite.h"
#include "game/player/weapons/weapon_launcher_projectile.h"

namespace game {

void HitMarker::OnEnable() {
  WeaponLauncherProjectile::OnTargetStruck.Add(this, &HitMarker::Show);
  left_ = 0;
  destroyed_ = false;
  Paint();
}

void HitMarker::OnDisable() {
  WeaponLauncherProjectile::OnTargetStruck.Remove(this, &HitMarker::Show);
}

void HitMarker::Show(bool destroyed) {
  // A plain hit during a destroying hit's time changes neither its look nor its clock, but may
  // still sound below.
  if (destroyed || !showingADestroyingHit()) {
    destroyed_ = destroyed;
    length_ = destroyed ? killSeconds : hitSeconds;
    left_ = length_;
  }
  const std::string& sound = destroyed ? killSound : hitSound;
  // The spacing holds back plain hits only; a destroying hit sounds at once. Either one restarts
  // the count for the next plain hit.
  if (!sound.empty() && engine::Audio::Exists() && (destroyed || sinceSound_ >= soundSpacing)) {
    engine::Audio::Get().Play(sound);
    sinceSound_ = 0;
  }
  Paint();
}

void HitMarker::Update() {
  const float frameTime = engine::Time::frameTime();
  sinceSound_ += frameTime;
  if (left_ <= 0) return;
  left_ = std::max(0.0f, left_ - frameTime);
  Paint();
}

void HitMarker::Paint() {
  engine::UISprite* sprite = mark.TryGet();
  if (!sprite) return;
  engine::Color color = destroyed_ ? killColor : hitColor;
  // Full for the first half of its time, then fading out.
  const float fade = length_ > 0 ? std::clamp(2 * left_ / length_, 0.0f, 1.0f) : 0;
  color.a *= fade;
  sprite->SetColor(color);
  const float scale = destroyed_ ? killScale : 1;
  sprite->object().SetLocalScale(glm::vec3(scale, scale, 1));
}

void HitMarker::Describe(engine::Type<HitMarker>& type) {
  type.Field("mark", &HitMarker::mark)
      .Field("hitSeconds", &HitMarker::hitSeconds)
      .Field("killSeconds", &HitMarker::killSeconds)
      .Field("hitColor", &HitMarker::hitColor)
      .Field("killColor", &HitMarker::killColor)
      .Field("killScale", &HitMarker::killScale)
      .Field("hitSound", &HitMarker::hitSound, "audio item")
      .Field("killSound", &HitMarker::killSound, "audio item")
      .Field("soundSpacing", &HitMarker::soundSpacing, "seconds");
}
REGISTER_COMPONENT(HitMarker, engine::Component);

}  // namespace game
