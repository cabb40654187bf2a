/*
 * Start and each level clean-up lay a run of sections from `buildingStartPos`, and Update adds one
 * whenever the player is far enough past the oldest. All of them go through Build, which picks a
 * template, takes an instance from the object pool and moves `nextPosition` on. `sectionHistory`
 * is emptied in Start but not by a clean-up, so a rebuilt run goes on with random kinds once five
 * sections have been built.
 */
#include "game/level/builder/level_builder.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/player/player_script.h"

namespace game {

void LevelBuilder::Describe(engine::Type<LevelBuilder>& type) {
  type.Field("debug", &LevelBuilder::debug)
      .Field("buildingStartPos", &LevelBuilder::buildingStartPos, "where the first section goes")
      .Field("prefab", &LevelBuilder::prefab)
      .Field("ParentSectionsToThisTransform", &LevelBuilder::ParentSectionsToThisTransform)
      .Field("numberOfSections", &LevelBuilder::numberOfSections, "sections built at the start")
      .Field("recycleOffset", &LevelBuilder::recycleOffset, "units past the oldest section")
      .Field("minSize", &LevelBuilder::minSize)
      .Field("maxSize", &LevelBuilder::maxSize)
      .Field("sectionTypes", &LevelBuilder::sectionTypes, "section templates");
}
REGISTER_COMPONENT(LevelBuilder, engine::Component);

void LevelBuilder::OnEnable() {
  LevelManager::OnCleanUpLevel.Add(this, &LevelBuilder::OnCleanUpLevel);
}

// Pairs with OnEnable, so a disabled builder does not rebuild on a clean-up.
void LevelBuilder::OnDisable() {
  LevelManager::OnCleanUpLevel.Remove(this, &LevelBuilder::OnCleanUpLevel);
}

void LevelBuilder::Start() {
  currentSectionsQueue.clear();
  sectionHistory.clear();
  // Takes one instance of each set template from the pool and gives it straight back before the
  // first section is built.
  for (const engine::Ref<engine::SceneObject>& type : sectionTypes)
    if (type)
      ObjectPoolManager::DestroyPooled(
          ObjectPoolManager::CreatePooled(*type, object().position(), object().rotation()));
  nextPosition = buildingStartPos;
  for (int i = 0; i < numberOfSections; ++i) Build();
}

void LevelBuilder::Update() {
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  if (!vehicle) return;
  const float flown = vehicle->position().z;
  // With no oldest section the player's own z stands in, so an offset of 0 or more builds nothing.
  const float oldest = currentSectionsQueue.empty() || !currentSectionsQueue.front()
                           ? flown
                           : currentSectionsQueue.front()->position().z;
  // With three sections at 0, 200 and 400 and an offset of 250, passing 250 adds one at 600. The
  // next frame 0 is still the oldest, so it is recycled and 800 is added; then nothing until 450.
  if (flown > oldest + recycleOffset) Build();
}

void LevelBuilder::Build() {
  if (debug) engine::log::Debug("Section History count: {}", sectionHistory.size());
  if (sectionTypes.empty()) return;
  // History sizes 0 to 4 take the first template, so the sixth build is the first to draw.
  const int index =
      sectionHistory.size() < kSectionsOfTheFirstKind
          ? 0
          : engine::World::Get().random().Range(0, static_cast<int>(sectionTypes.size()));
  engine::SceneObject* type = sectionTypes[index].TryGet();
  // An unset template ends the build before any state has changed, so no gap is left in the row.
  if (!type) return;
  engine::SceneObject* section =
      ObjectPoolManager::CreatePooled(*type, object().position(), object().rotation());
  if (!section) return;
  sectionHistory.emplace_back(section);
  if (debug) engine::log::Debug("Building, new random sections is : {}", section->name());
  // Checked before the new one joins, so the live set settles one above `numberOfSections`.
  if (currentSectionsQueue.size() > static_cast<std::size_t>(numberOfSections)) {
    if (debug) engine::log::Debug("The queue has more sections than needed will recyle one");
    ObjectPoolManager::DestroyPooled(currentSectionsQueue.front().TryGet());
    currentSectionsQueue.pop_front();
  }
  currentSectionsQueue.emplace_back(section);
  section->SetPosition(nextPosition);
  if (engine::SceneObject* parent = ParentSectionsToThisTransform.TryGet())
    section->SetParent(parent);
  // Reached only when a section was really placed.
  nextPosition.z += kSectionLength;
}

// Gives the live sections back before laying new ones from the start position, so that the two
// runs do not overlap.
void LevelBuilder::OnCleanUpLevel() {
  if (debug) engine::log::Debug("LevelBuilder received OnCleanUP");
  Clear();
  nextPosition = buildingStartPos;
  for (int i = 0; i < numberOfSections; ++i) Build();
}

void LevelBuilder::Clear() {
  if (debug) engine::log::Debug("Clearing the Level from sections");
  while (!currentSectionsQueue.empty()) {
    ObjectPoolManager::DestroyPooled(currentSectionsQueue.front().TryGet());
    currentSectionsQueue.pop_front();
  }
}

}  // namespace game
