#pragma once

// One place in a formation template: its local offset is the unit's place in the group, its role
// says whether it is the leader's, and it names the unit template spawned there. The unit's
// movement controller checks it in once the unit stands at it.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

enum class FormationRole { Leader = 0, Member = 1, None = 2 };
ENUM_NAMES(FormationRole, Leader, Member, None);

class FormationPosition : public engine::Component {
 public:
  using Role = FormationRole;

  Role role = Role::Member;
  engine::Ref<engine::SceneObject> unitTypePrefab;  ///< The unit template spawned here.
  bool unitCheckedIn = false;                       ///< The unit assigned here stands at it.

  static void Describe(engine::Type<FormationPosition>& type);

 protected:
  void OnDisable() override;
};

}  // namespace game
