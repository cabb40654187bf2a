/*
 * Lends every listed model one shared unlit material for a moment, then hands back the materials
 * recorded for it. Initialize makes that record on the first FlashMe, Flash swaps the materials in
 * a routine, and RestoreMaterials undoes the swap from the same record, either when the wait ends
 * or when the component is disabled. Disabling also drops the record, so the next hit reads the
 * materials afresh.
 */
#include "game/enemies/base/flash_hit.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"

namespace game {

namespace {
constexpr float kFlashFrames = 8;  // the flash lasts this many frames at any frame rate
}

void FlashHit::Describe(engine::Type<FlashHit>& type) {
  type.Field("flashMaterial", &FlashHit::flashMaterial, "colour of the unlit flash")
      .Field("meshesToFlash", &FlashHit::meshesToFlash)
      .Operation("FlashMe", &FlashHit::FlashMe);
}
REGISTER_COMPONENT(FlashHit, baseHit);

void FlashHit::OnEnable() { flashInProcess = false; }

void FlashHit::OnDisable() {
  if (!m_initialized) return;
  RestoreMaterials();
  meshMaterialDict.clear();
  m_initialized = false;
}

// Has to run while the models wear their own materials, because whatever it reads here is what
// RestoreMaterials puts back later.
void FlashHit::Initialize() {
  if (auto* own = GetComponent<engine::ModelRenderer>()) {
    // The own model stays in meshesToFlash after a disable, so this check keeps a later Initialize
    // from listing it twice.
    const bool listed = std::any_of(meshesToFlash.begin(), meshesToFlash.end(),
                                    [&](const auto& entry) { return entry.Peek() == own; });
    if (!listed) meshesToFlash.emplace_back(own);
  }
  meshMaterialDict.clear();
  for (const auto& entry : meshesToFlash) {
    // A renderer that is gone still gets an entry, with no materials, so Flash can warn about it.
    Kept kept{entry, {}};
    if (engine::ModelRenderer* renderer = entry.TryGet()) {
      const auto shared = renderer->sharedMaterials();
      kept.materials.assign(shared.begin(), shared.end());
    }
    meshMaterialDict.push_back(std::move(kept));
  }
  _flash = std::make_shared<engine::Material>("Unlit", "Flash");
  _flash->SetColor("_Color", flashMaterial);
  m_initialized = true;
}

void FlashHit::FlashMe() {
  if (!m_initialized) Initialize();
  if (meshesToFlash.empty() || flashInProcess || !object().active()) return;
  StartRoutine(Flash());
}

engine::Routine FlashHit::Flash() {
  flashInProcess = true;
  for (const Kept& kept : meshMaterialDict) {
    engine::ModelRenderer* renderer = kept.renderer.TryGet();
    if (!renderer) {
      engine::log::Warning("FlashHit on: {}has empty meshes int he flash list", object().name());
      continue;
    }
    for (std::size_t slot = 0; slot < kept.materials.size(); ++slot)
      renderer->SetSharedMaterial(slot, _flash);
  }
  // The length is fixed when the wait starts: at 0.02 seconds a frame it is 8 * 0.02 = 0.16
  // seconds.
  co_await engine::Seconds(kFlashFrames * engine::Time::smoothFrameTime());
  RestoreMaterials();
  flashInProcess = false;
}

void FlashHit::RestoreMaterials() {
  for (const Kept& kept : meshMaterialDict) {
    engine::ModelRenderer* renderer = kept.renderer.TryGet();
    if (!renderer) continue;
    for (std::size_t slot = 0; slot < kept.materials.size(); ++slot)
      renderer->SetSharedMaterial(slot, kept.materials[slot]);
  }
}

}  // namespace game
