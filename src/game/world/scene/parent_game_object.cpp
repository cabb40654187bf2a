/*
 * Parents its object to one found by name, on Start or on enabling as parentingMode says, or in
 * any mode when Parent is called. Found parents are kept in references, so the search runs again
 * only while there is none. The modes OnDisable and Both also send the object back to a pool
 * parent from OnDestroy.
 */
#include "game/world/scene/parent_game_object.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void ParentGameObject::Describe(engine::Type<ParentGameObject>& type) {
  type.Field("parentingMode", &ParentGameObject::parentingMode)
      .Field("parentName", &ParentGameObject::parentName, "object name")
      .Field("poolParentName", &ParentGameObject::poolParentName, "object name")
      .Field("restoreScale", &ParentGameObject::restoreScale)
      .Field("restorePosition", &ParentGameObject::restorePosition)
      .Operation("Parent", &ParentGameObject::Parent);
}
REGISTER_COMPONENT(ParentGameObject, engine::Component);

// Must run before SetParent, so that the scale stored is the one held under the old parent.
void ParentGameObject::Remember() {
  m_scale = object().localScale();
  m_position = object().position();
}

void ParentGameObject::FindParent() {
  if (!m_parentGameObject && !parentName.empty())
    m_parentGameObject = engine::World::Get().Find(parentName);
}

void ParentGameObject::OnCreate() {
  FindParent();
  Remember();
}

void ParentGameObject::Start() {
  if (parentingMode == Mode::Start) Parent();
}

void ParentGameObject::Parent() {
  Remember();
  FindParent();
  Reparent();
}

// Does not call Remember: Reparent restores what OnCreate or the last Parent call stored, so with
// restoreScale a scale changed in use is reset at the next enabling.
void ParentGameObject::OnEnable() {
  if (parentingMode != Mode::OnEnable && parentingMode != Mode::Both) return;
  // Without a name nothing is tried, which avoids the error that Reparent logs for a missing
  // parent.
  if (parentName.empty()) return;
  FindParent();
  Reparent();
}

void ParentGameObject::Reparent() {
  engine::SceneObject* parent = m_parentGameObject.TryGet();
  if (!parent) {
    engine::log::Error("{}(ParentGameObject.OnEnable(): Cant find Parent : {}", object().name(),
                       parentName);
    return;
  }
  object().SetParent(parent);
  if (restoreScale) object().SetLocalScale(m_scale);
  if (restorePosition) object().SetLocalPosition(m_position);
}

void ParentGameObject::OnDestroy() {
  if (parentingMode != Mode::OnDisable && parentingMode != Mode::Both) return;
  // Pools send this when they take an object back; an object really being destroyed has no
  // parent to go back to.
  if (object().destroying()) return;
  if (!m_poolParentGameObject && !poolParentName.empty())
    m_poolParentGameObject = engine::World::Get().Find(poolParentName);
  engine::SceneObject* poolParent = m_poolParentGameObject.TryGet();
  if (!poolParent) {
    engine::log::Error(
        "{}(ParentGameObject.OnDisable(): Set to parent but poolParentGameObject==null, this "
        "happens when you press stop",
        object().name());
    return;
  }
  // Parenting the object to its own descendant would close a loop in the hierarchy.
  if (poolParent->destroying() || poolParent->IsChildOf(object())) return;
  object().SetParent(poolParent);
}

}  // namespace game
