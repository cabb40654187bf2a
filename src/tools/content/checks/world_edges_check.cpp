/*
 * Builds the scenes named by the level catalogue and tests their coast models, point by point,
 * against the playable area and the colliders around them. Run drives it: CheckLevel finds the
 * area, takes sample points from Models, places them in the world and asks Held about those inside
 * the area. Where a mesh collider answers for an object, Models::Mismatch then compares its
 * collision node with the drawn shape in model space. One Models cache serves the whole run, and
 * errors gather in a single list. The check registers itself with the content tool during static
 * initialization.
 */
#include "tools/content/checks/world_edges_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/content/content_library.h"
#include "engine/content/content_tool.h"
#include "engine/math/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/levels/level_stack_object.h"
#include "game/level/rails/playable_area.h"

namespace game {
namespace {

constexpr std::string_view kCatalogue = "Levels/LevelCatalogue";
// The trailing slash keeps the prefix test to this group: a path such as "coastal/x" does not
// pass.
constexpr std::string_view kCoast = "coast/";
// What people built on the coast, whose colliders are shaped for the game's rounds as well as
// for the helicopter (a wreck is solid only below the deck its gun stands on).
constexpr std::array<std::string_view, 7> kBuilt = {
    "coast/wreck",     "coast/harbour",    "coast/crane",  "coast/hut_red",
    "coast/hut_ochre", "coast/lighthouse", "coast/helipad"};
// The helicopter's floor: nothing lower can touch it.
constexpr float kLowestReach = 8;
// How far drawn rock may stand out of its collider before the helicopter would fly into it.
constexpr float kTolerance = 3;

// An upright box in world space. The y of min and max holds world z, and the lower height limit is
// kLowestReach, not the bottom of the level's own box.
struct Area {
  glm::vec2 min;
  glm::vec2 max;
  float top;
  bool Holds(glm::vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.z >= min.y && p.z <= max.y && p.y >= kLowestReach &&
           p.y <= top;
  }
};

// The point of triangle abc nearest to p.
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  // Works by regions: the dot products tell whether p lies nearest a corner, an edge or the face.
  // The order matters, since each later test relies on the earlier regions having been ruled out.
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // Edge ab: with a=(0,0,0), b=(4,0,0), c=(0,0,4) and p=(2,1,-3), d1 is 8, d3 is -8 and vc is
  // -192, so the result lies 8/16 along ab, at (2,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Only the face is left, and va, vb and vc are the unscaled weights of a, b and c. For the same
  // triangle and p=(1,5,1) they are 128, 64 and 64, which gives (1,0,1), straight below p.
  const float denominator = 1 / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// The box is worked out once on loading, so that most of the exact distance work can be skipped
// later.
struct Triangle {
  glm::vec3 a, b, c;
  engine::Bounds box;
};

// Reads each model once and keeps what is derived from it, keyed by path. The pointers it hands
// out belong to its maps; inserting into a std::map does not move other entries, so they stay
// valid while this object lives.
class Models {
 public:
  explicit Models(const std::filesystem::path& folder) : folder_(folder) {}

  // A drawn point of the model, as high as the helicopter can reach, that lies farther from its
  // collision node's triangles than `kTolerance`, in the model's own space; none when the collider
  // is the drawn shape (or the model has no collision node, whose lack the engine reports).
  std::optional<glm::vec3> Mismatch(const std::string& path) {
    auto found = mismatch_.find(path);
    if (found != mismatch_.end()) return found->second;
    // The entry is made before the work starts, so each early return below also leaves "none"
    // stored as the answer for this path.
    std::optional<glm::vec3>& result = mismatch_[path];
    const std::vector<glm::vec3>* drawn = Points(path);
    const std::vector<Triangle>* solid = Collision(path);
    if (!drawn || !solid || solid->empty()) return result;
    for (glm::vec3 p : *drawn) {
      if (p.y < kLowestReach) continue;  // the foam on the sea, and what nothing can touch
      const bool near = std::any_of(solid->begin(), solid->end(), [&](const Triangle& t) {
        // The grown box is a cheap first test. It cannot reject a point within the tolerance,
        // because the triangle lies wholly inside its own box.
        engine::Bounds box = t.box;
        box.extents += glm::vec3(kTolerance);
        return box.Contains(p) &&
               glm::distance(p, ClosestOnTriangle(p, t.a, t.b, t.c)) <= kTolerance;
      });
      // The first stray point is stored and returned, so an error names one place on the model,
      // not all of them.
      if (!near) return result = p;
    }
    return result;
  }

  // The drawn triangles' corners and middles in the model's own space, or none for a model that
  // cannot be read.
  const std::vector<glm::vec3>* Points(const std::string& path) {
    auto found = points_.find(path);
    // A stored entry without a value records an earlier failed load, so the model is not tried
    // again.
    if (found != points_.end()) return found->second ? &*found->second : nullptr;
    std::optional<std::vector<glm::vec3>>& points = points_[path];
    const engine::Model* model = Load(path);
    if (!model) return nullptr;
    // From here on a readable model gives a list, empty if it draws nothing; null is kept for one
    // that could not be read.
    points.emplace();
    std::vector<glm::mat4> matrices;
    engine::NodeMatrices(model->nodes(), matrices);
    for (std::size_t n = 0; n < model->nodes().size(); ++n) {
      const engine::Model::Node& node = model->nodes()[n];
      if (!node.drawn || node.mesh < 0) continue;
      const engine::Mesh& mesh = *model->meshes()[node.mesh];
      const auto at = [&](std::uint32_t i) {
        return glm::vec3(matrices[n] * glm::vec4(mesh.positions[i], 1));
      };
      // Writing the bound as i + 2 leaves out an incomplete last triple and avoids unsigned
      // wraparound on an empty index list.
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = at(mesh.indices[i]);
        const glm::vec3 b = at(mesh.indices[i + 1]);
        const glm::vec3 c = at(mesh.indices[i + 2]);
        // Seven samples for each triangle. The middles let a large triangle be noticed when its
        // corners all fall outside the playable area.
        points->insert(points->end(), {a, b, c, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f,
                                       (a + b + c) / 3.0f});
      }
    }
    return &*points;
  }

 private:
  const engine::Model* Load(const std::string& path) {
    auto found = loaded_.find(path);
    if (found != loaded_.end()) return found->second.get();
    std::string error;
    // A null result is cached like any other. The error text is dropped here, and callers have to
    // test the pointer.
    return (loaded_[path] = engine::Model::Load(folder_ / "models" / (path + ".glb"), error)).get();
  }

  // The triangles of the collision node and everything under it, in the model's own space.
  const std::vector<Triangle>* Collision(const std::string& path) {
    auto found = collision_.find(path);
    if (found != collision_.end()) return &found->second;
    std::vector<Triangle>& triangles = collision_[path];
    const engine::Model* model = Load(path);
    // An unreadable model gives an empty list, never null, and Mismatch takes an empty list as
    // nothing to compare.
    if (!model) return &triangles;
    std::vector<glm::mat4> matrices;
    engine::NodeMatrices(model->nodes(), matrices);
    std::vector<bool> solid(model->nodes().size(), false);
    for (std::size_t n = 0; n < model->nodes().size(); ++n) {
      const engine::Model::Node& node = model->nodes()[n];
      // The mark passes from parent to child in this single pass, so it relies on a parent
      // standing before its children in nodes().
      solid[n] = node.name == "collision" || (node.parent >= 0 && solid[node.parent]);
      if (!solid[n] || node.mesh < 0) continue;
      const engine::Mesh& mesh = *model->meshes()[node.mesh];
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Triangle t;
        t.a = glm::vec3(matrices[n] * glm::vec4(mesh.positions[mesh.indices[i]], 1));
        t.b = glm::vec3(matrices[n] * glm::vec4(mesh.positions[mesh.indices[i + 1]], 1));
        t.c = glm::vec3(matrices[n] * glm::vec4(mesh.positions[mesh.indices[i + 2]], 1));
        t.box = engine::Bounds::FromMinMax(glm::min(t.a, glm::min(t.b, t.c)),
                                           glm::max(t.a, glm::max(t.b, t.c)));
        triangles.push_back(t);
      }
    }
    return &triangles;
  }

  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<engine::Model>> loaded_;
  std::map<std::string, std::optional<std::vector<glm::vec3>>> points_;
  std::map<std::string, std::vector<Triangle>> collision_;
  std::map<std::string, std::optional<glm::vec3>> mismatch_;
};

// Walks up to the root, putting each name in front: a "rock" under "north" under "land" becomes
// "land/north/rock".
std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.name();
  for (const engine::SceneObject* up = object.parent(); up; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

// Gives the world-aligned box round a local box. A turned box comes out larger than itself: one 2
// units wide and deep, turned 45 degrees about y, measures about 2.83 each way.
engine::Bounds WorldBox(const engine::SceneObject& object, glm::vec3 center, glm::vec3 size) {
  const glm::mat4& world = object.localToWorld();
  // Starting from the transformed centre adds nothing to the result, since the centre lies between
  // the corners; starting at the world origin would stretch the box to there.
  engine::Bounds box =
      engine::Bounds::FromCenterSize(glm::vec3(world * glm::vec4(center, 1)), glm::vec3(0));
  // The three low bits of the counter choose the side on x, y and z: corner 5 is +x, -y, +z.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    box.Encapsulate(glm::vec3(world * glm::vec4(center + sign * size / 2.0f, 1)));
  }
  return box;
}

// Whether the solid colliders of the object's own (those on it and below it, or, for a part of
// a body, those of the whole body) hold the world point.
bool Held(const engine::SceneObject& object, const std::string& model, glm::vec3 point) {
  const engine::SceneObject* owner = &object;
  // Only an object with no collider on or below it turns to its parent, and only when that parent
  // is the body. The colliders of its siblings then count as its own.
  if (object.GetComponentsInChildren<engine::Collider>(true).empty() && object.parent() &&
      object.parent()->GetComponent<engine::RigidBody>())
    owner = object.parent();
  for (const engine::Collider* collider : owner->GetComponentsInChildren<engine::Collider>(true)) {
    if (collider->isTrigger) continue;
    if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(collider)) {
      // A mesh collider of the same model is accepted without testing the point. CheckLevel
      // compares the shapes themselves afterwards through Mismatch.
      if (mesh->model.path() == model) return true;
      continue;
    }
    engine::Bounds box;
    if (const auto* b = dynamic_cast<const engine::BoxCollider*>(collider))
      box = WorldBox(collider->object(), b->center, b->size);
    else if (const auto* s = dynamic_cast<const engine::SphereCollider*>(collider))
      box = WorldBox(collider->object(), s->center, glm::vec3(s->radius * 2));
    else
      continue;
    // Boxes and spheres are both judged by their world-aligned box, with the same tolerance as
    // drawn rock.
    box.extents += glm::vec3(kTolerance);
    if (box.Contains(point)) return true;
  }
  return false;
}

// Looks on the object itself, not below it or on its body: drawn shape and collider then share one
// transform, which lets Mismatch compare them in model space wherever the object is placed.
bool HasOwnMeshCollider(const engine::SceneObject& object, const std::string& model) {
  for (const engine::MeshCollider* mesh : object.GetComponents<engine::MeshCollider>())
    if (!mesh->isTrigger && mesh->model.path() == model) return true;
  return false;
}

// The first PlayableArea with a box collider on its object wins; one without is passed over.
std::optional<Area> PlayableAreaOf(std::span<const std::unique_ptr<engine::SceneObject>> roots) {
  for (const auto& root : roots)
    for (const PlayableArea* area : root->GetComponentsInChildren<PlayableArea>(true))
      if (const auto* box = area->GetComponent<engine::BoxCollider>()) {
        const engine::Bounds b = WorldBox(area->object(), box->center, box->size);
        return Area{{b.min().x, b.min().z}, {b.max().x, b.max().z}, b.max().y};
      }
  return std::nullopt;
}

// Adds at most one error for each drawn object, since the shape comparison runs only when no loose
// point was found. Built models get neither error but still count towards enclosing the area.
void CheckLevel(const std::string& scene,
                std::span<const std::unique_ptr<engine::SceneObject>> roots, Models& models,
                std::vector<std::string>& errors) {
  const std::optional<Area> area = PlayableAreaOf(roots);
  const std::string file = fmt::format("scenes/{}.yaml", scene);
  if (!area) {
    errors.push_back(fmt::format("{}: the level has no playable area", file));
    return;
  }
  bool enclosed = false;
  for (const auto& root : roots)
    for (const engine::ModelRenderer* drawn :
         root->GetComponentsInChildren<engine::ModelRenderer>(true)) {
      const std::string& model = drawn->model.path();
      if (!model.starts_with(kCoast)) continue;
      const bool built = std::find(kBuilt.begin(), kBuilt.end(), model) != kBuilt.end();
      const std::vector<glm::vec3>* points = models.Points(model);
      if (!points) continue;
      const engine::SceneObject& object = drawn->object();
      const glm::mat4& world = object.localToWorld();
      // The inverted limits make the first point set both. A model with no points keeps them and
      // so can never pass as enclosing.
      glm::vec2 lo{INFINITY}, hi{-INFINITY};
      std::optional<glm::vec3> loose;
      bool reaches = false;
      // The loop runs on after a loose point is found, because lo and hi need the model's full
      // extent.
      for (glm::vec3 local : *points) {
        const glm::vec3 p = glm::vec3(world * glm::vec4(local, 1));
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
        if (!area->Holds(p)) continue;
        reaches = true;
        if (!loose && !Held(object, model, p)) loose = p;
      }
      if (!loose && !built && reaches && HasOwnMeshCollider(object, model))
        if (const std::optional<glm::vec3> off = models.Mismatch(model))
          errors.push_back(fmt::format(
              "{}: {} ({}) is held by a collider that is not its drawn shape: the model's "
              "collision node lies more than {} units from what is drawn at ({:.0f}, {:.0f}, "
              "{:.0f}) in the model",
              file, PathOf(object), model, kTolerance, off->x, off->y, off->z));
      if (loose && !built)
        errors.push_back(fmt::format(
            "{}: {} ({}) is drawn inside the playable area at ({:.0f}, {:.0f}, {:.0f}) where no "
            "collider of its own holds it: give it one of its shape, or keep the area clear of it",
            file, PathOf(object), model, loose->x, loose->y, loose->z));
      // One model has to reach past all four sides by itself; several that each cover one side do
      // not add up. For an area from -100 to 100 on both axes, a ring from -500 to 500 passes,
      // while one ending exactly at 100 does not.
      enclosed = enclosed || (lo.x < area->min.x && lo.y < area->min.y && hi.x > area->max.x &&
                              hi.y > area->max.y);
    }
  if (!enclosed)
    errors.push_back(fmt::format(
        "{}: nothing drawn stands all round the playable area: beyond its sides lies an empty sea",
        file));
}

}  // namespace

std::vector<std::string> WorldEdgesCheck::Run(engine::ContentLibrary& library) {
  std::vector<std::string> errors;
  std::string error;
  // The cast also gives null when the data loads but is of another type, so both cases end the
  // check without an error from here.
  const auto catalogue =
      std::dynamic_pointer_cast<LevelStackObject>(library.LoadData(kCatalogue, error));
  if (!catalogue) return errors;  // the catalogue's own errors are the engine's to report
  // Shared by all levels, so a model used in several scenes is read and measured once.
  Models models(library.folder());
  for (const LevelDefinition& level : catalogue->levels) {
    if (!library.Has(level.sceneFileName)) continue;
    // Declared before roots so that it is destroyed after them: the objects go first, while their
    // scene still exists.
    engine::Scene scene(level.sceneFileName, -1);
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    if (!library.Build(level.sceneFileName, scene, roots)) continue;
    CheckLevel(level.sceneFileName, roots, models, errors);
  }
  return errors;
}

namespace {
// The comma expression calls AddCheck for its effect and yields true merely to give the constant a
// value. Nothing reads it, hence the attribute.
[[maybe_unused]] const bool kRegistered =
    (engine::ContentTool::AddCheck(&WorldEdgesCheck::Run), true);
}

}  // namespace game
