#pragma once

// The cargo ship that the player escorts. At its root it finds its on-board systems by name,
// loads the first crates into its loading slots when enabled, keeps the cargo level as a share
// of its capacity, lends loading slots and crates to pirate lifters, tells whether pirates have
// boarded it, and switches its systems (radar, speed governor, wakes, lanterns, engine and the
// navigation-mesh updater) on and off.
//
// It expects the children "CargoObjects" (crates on deck), "Systems" (with "PathScanner",
// "NavmeshUpdater" and "Player_CollisionWarning") and "PlayerObjectiveTargets" (the ship's
// objective targets, one of them its stop-boarding target), and an `EnemyNearWarning` below it.
//
// | operation (by name)        | effect                                          |
// |----------------------------|-------------------------------------------------|
// | Initialize                 | finds the systems, once                         |
// | UpdateCargoLevelCounter    | recounts the cargo level from the crates on deck |

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/core/helpers/interwal_update_helper.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

class CollisionBasedVelocityController;
class EnemyNearWarning;
class PlayerObjectiveTarget;
class SimplePropulsion;
class StopBoardingObjectiveTarget;
class WaypointAIPathScanner;

class CargoShip : public LevelObjectBaseClass {
 public:
  float cargoLevel = 100;   ///< Percent of `capacity` still on board.
  float boardingTime = 20;  ///< Seconds a boarding crew needs on deck.
  bool useRadar = false;
  bool useDynamicSpeed = true;
  bool updateNavmesh = false;    ///< Refresh the navigation mesh round the ship while AI is near.
  bool displayGUIWidget = true;  ///< Read by the HUD.
  bool enableWakes = true;
  bool enableLanterns = true;
  bool alwaysUpdateNavmesh = false;
  std::uint32_t cargoPlacementRaycastMask = 0;  ///< Layer bits of the deck surfaces.
  int capacity = 10;                            ///< Crates that make 100 percent.
  std::vector<engine::Ref<engine::SceneObject>> cargoObjectPrefabs;  ///< Crate templates.
  /// The slot objects; after enabling only the slots that were filled.
  std::vector<engine::Ref<engine::SceneObject>> loadingSlots;
  engine::Ref<engine::SceneObject> cargoObjectHierarchy;  ///< "CargoObjects".
  engine::Ref<engine::SceneObject> wakesGameObject;
  engine::Ref<engine::SceneObject> lanternsGameObject;

  std::vector<engine::Ref<engine::SceneObject>> m_cargoObjects;  ///< On board, in loading order.
  std::vector<engine::Ref<engine::SceneObject>> m_emptyCargoSlots;
  /// Filled slots that no lifter has claimed.
  std::vector<engine::Ref<engine::SceneObject>> m_unusedLoadingSlots;
  int initalNumberOfCargoObjects = 0;

  engine::Ref<WaypointAIPathScanner> radar;
  engine::Ref<engine::SceneObject> navMeshUpdater;
  engine::Ref<engine::SceneObject> systems;
  engine::Ref<engine::SceneObject> playerObjectiveTargets;
  /// By object name; an ordered map, so that nothing depends on addresses.
  std::map<std::string, engine::Ref<PlayerObjectiveTarget>> playObjTargets;
  engine::Ref<StopBoardingObjectiveTarget> _stopBoardingObjectiveTarget;
  engine::Ref<CollisionBasedVelocityController> m_dynamicCargoShipSpeed;
  engine::Ref<SimplePropulsion> m_propulsion;
  engine::Ref<EnemyNearWarning> m_enemyNearWarning;

  /// The stop-boarding target has failed.
  bool boardedByPirates() const;
  bool initialized() const { return m_initialized; }

  void Initialize();
  PlayerObjectiveTarget* GetPlayerObjectiveByName(const std::string& name);

  /// Takes the last crate off the ship (its slot keeps it); none when there is no crate.
  engine::SceneObject* UnloadOneCargoObject();
  /// Empties the slot and hands its crate to its own parent object.
  engine::SceneObject* UnloadCargoObjectFromSlot(engine::SceneObject& slot);
  /// Kept for callers; loading back on deck is not part of the game.
  void LoadCargoObjectIntoSlot(engine::SceneObject* crate, engine::SceneObject* slot,
                               bool tweenInToPos);
  /// A filled slot drawn at random and taken off the free list, or none.
  engine::SceneObject* RequestLoadingSlot(engine::SceneObject* sender);
  void ReleaseLoadingSlot(engine::SceneObject* slot);
  void UpdateCargoLevelCounter();

  void SetDynamicSpeedActiveState(bool active);
  void SetRadarActiveState(bool active);
  void SetWakesActiveState(bool active);
  void SetLanternsActiveState(bool active);
  void SetEngineState(bool running);

  /// Where a crate rests below `slot`: the deck under it, or the ray's start when the deck
  /// ray misses.
  glm::vec3 DeckPointBelow(const engine::SceneObject& slot) const;

  static void Describe(engine::Type<CargoShip>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void LoadInitialCargo();
  void UpdateNavmeshUpdaterState();

  bool m_initialized = false;
  InterwalUpdateHelper m_interwalUpdateHelper;
};

}  // namespace game
