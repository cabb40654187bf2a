#pragma once

// How a scene's world looks as a whole: fog, ambient light from sky, horizon and ground, the sky's
// colours and sun, and glow. Each scene has its own, read from its `render:` block; the active
// scene's are drawn, and code may change them while running (a storm rolling in):
//
//   render: {fog: {mode: Exponential, density: 0.0004, color: "#9FB8C8"},
//            ambientSky: "#6F8FB0", sky: {zenith: "#2A5F8F"}}
//
// Exponential fog is the default; it is not the squared kind.

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/enum.h"
#include "engine/scene/type.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };
ENUM_NAMES(FogMode, Linear, Exponential, ExponentialSquared);

struct Fog {
  bool enabled = true;
  FogMode mode = FogMode::Exponential;
  Color color{0.62f, 0.72f, 0.80f, 1.0f};  ///< Also the sky at the horizon, so land melts into it.
  float density = 0.00035f;                ///< Per unit, exponential modes.
  float start = 300;                       ///< Units, linear mode.
  float end = 6000;                        ///< Units, linear mode.
  static void Describe(Type<Fog>& type);
};

struct Sky {
  Color zenith{0.16f, 0.37f, 0.60f, 1.0f};
  Color ground{0.05f, 0.20f, 0.29f, 1.0f};  ///< Below the horizon, where no sea is drawn.
  float sunSize = 0.035f;                   ///< Radius of the disc, radians.
  float sunHardness = 0.6f;                 ///< 0 soft edge .. 1 sharp.
  float sunOpacity = 1;
  float clouds = 0.5f;  ///< 0 none .. 1 overcast bands.
  float stars = 0;      ///< 0 none .. 1 a clear night.
  float aurora = 0;     ///< 0 none .. 1 bright.
  static void Describe(Type<Sky>& type);
};

struct RenderSettings {
  Fog fog;
  Color ambientSky{0.47f, 0.58f, 0.72f, 1.0f};
  Color ambientEquator{0.42f, 0.47f, 0.52f, 1.0f};
  Color ambientGround{0.20f, 0.24f, 0.28f, 1.0f};
  Sky sky;
  float halo = 0.5f;   ///< Glow round the sun, 0..1.
  float flare = 0.0f;  ///< Glare over the view when looking at the sun, 0..1.
  /// Set by code to steer the sky by property ("_SunPosition" towards the sun, "_SunSize",
  /// "_SunOpacity", "_SunHardness", "_color" a tint); what it leaves unset comes from `sky` and
  /// the sun light. Null for none.
  std::shared_ptr<Material> skyMaterial;

  static void Describe(Type<RenderSettings>& type);
  /// The settings of the active scene; defaults when no scene is active.
  static RenderSettings& Active();
};

}  // namespace engine
