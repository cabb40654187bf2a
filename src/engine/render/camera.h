#pragma once

// A view into the world. Cameras draw in order of their depth, each into its viewport (a part
// of the screen, 0..1 from the bottom left) or into a texture. A far camera can clear the depth
// alone so that a nearer one draws over it. The main camera is the first enabled, active camera
// tagged "MainCamera"; there may be none (between levels), and then the screen shows the panel
// colour under the UI.
//
// Viewport points have x and y in 0..1 from the bottom left of the camera's viewport and z the
// distance in front of the camera along its forward axis (negative behind it, where x and y come
// out mirrored). Screen points are the same in pixels. All the maths works without a window and on
// a disabled camera, from this tick's pose.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/pose_history.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace engine {

class Material;
class Texture;

enum class ClearMode { Sky, Color, DepthOnly, Nothing };
ENUM_NAMES(ClearMode, Sky, Color, DepthOnly, Nothing);

class Camera : public Component {
 public:
  static constexpr int kLayers = 32;

  bool orthographic = false;
  float fieldOfView = 60;      ///< Vertical, degrees.
  float orthographicSize = 5;  ///< Half the view's height, units.
  float nearClip = 0.3f;       ///< Units.
  float farClip = 20000;       ///< Units; up to 1,000,000.
  float depth = 0;             ///< Lower draws first.
  int cullingMask = -1;        ///< Bit per layer drawn.
  ClearMode clear = ClearMode::Sky;
  Color background{0.0f, 0.0588f, 0.129f, 1.0f};  ///< For ClearMode::Color.
  Rect viewport{0, 0, 1, 1};  ///< Of the screen or target, 0..1 from the bottom left.
  /// Per layer: things of that layer farther than this are not drawn; 0 uses the far plane.
  std::vector<float> layerCullDistances;

  /// Draws into this texture instead of the screen; null for the screen.
  std::shared_ptr<Texture> target;
  /// Drawn over the whole view after the world (a flash, a fade); null for none.
  std::shared_ptr<Material> fullScreenPass;

  static void Describe(Type<Camera>& type);

  /// The first enabled, active camera tagged "MainCamera", or null.
  static Camera* main();
  /// Enabled cameras on active objects, in the order they were enabled.
  static std::span<Camera* const> all();
  /// Pixels of the screen that cameras without a target draw on; the renderer sets it on every
  /// picture (1280 x 720 until then).
  static void SetScreenSize(glm::ivec2 pixels);
  static glm::ivec2 screenSize();

  float CullDistance(int layer) const;
  void SetCullDistance(int layer, float distance);

  /// Width over height of what this camera draws.
  float aspect() const;
  /// Pixels of the target (screen or texture) this camera's viewport covers.
  Rect pixelRect() const;

  /// Looks along -z, as GL expects.
  glm::mat4 viewMatrix() const;
  /// -1..1 depth, far plane as set.
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;

  // For the renderer.
  PoseHistory& history() { return history_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::mat4 ViewFrom(const glm::mat4& world) const;
  PoseHistory history_;
};

}  // namespace engine
