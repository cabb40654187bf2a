#include "engine/render/renderer.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/decal.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/gpu/shader_library.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/rotor_wash.h"
#include "engine/render/sea_grid.h"
#include "engine/render/sea_surface.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/ui_batch.h"
#include "engine/render/wake.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace engine {
namespace {

#ifdef VANTORR_DEVTOOLS
constexpr bool kDrawDebugLines = true;
#else
constexpr bool kDrawDebugLines = false;
#endif

constexpr Color kPanel{0.0f, 0.0588f, 0.129f, 1.0f};  // #000F21
constexpr float kSeaSnap = 8;                         // units the sea grid moves by
constexpr float kShadowLift = 0.12f;                  // units above the sea
constexpr float kShadowMaxHeight = 450;               // units; the shadow fades out by then
constexpr int kImmediateStride = sizeof(WorldVertex);
constexpr float kFlareDistance = 50;  // units in front of the camera where the ghosts lie
struct FlareGhost {
  float along;     // 0 at the sun, 0.5 the middle of the view, 1 mirrored across it
  float size;      // half its width over its distance
  float strength;  // opacity at full flare
};
constexpr FlareGhost kFlareGhosts[] = {{0.0f, 0.35f, 0.35f},
                                       {0.35f, 0.05f, 0.25f},
                                       {0.6f, 0.09f, 0.18f},
                                       {0.85f, 0.03f, 0.3f},
                                       {1.2f, 0.14f, 0.12f}};
constexpr float kFoamDistance = 3000;    // units; farther waterlines get no foam
constexpr float kFoamReach = 1.6f;       // the ring's size over the model's footprint
constexpr float kFoamMaxHalfSize = 600;  // units; coasts are too large for one ring

using GlClipControl = void (*)(GLenum origin, GLenum depth);
constexpr GLenum kLowerLeft = 0x8CA1;
constexpr GLenum kZeroToOne = 0x935F;

struct Frustum {
  std::array<glm::vec4, 6> planes;
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  }
  bool Sees(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

// The washes of the rotors nearest the eye that are low enough to stir the sea: x, z, strength
// and ring radius each.
struct RotorWashes {
  static constexpr int kMax = 4;  // as many as the sea shader's "SeaWashes" takes
  std::array<glm::vec4, kMax> shapes{};
  int count = 0;
};

RotorWashes NearestRotorWashes(glm::vec3 eye) {
  RotorWashes washes;
  std::array<float, RotorWashes::kMax> distances{};
  for (const RotorWash* wash : RenderRegistry::List<RotorWash>()) {
    const glm::vec4 shape = wash->Shape();
    if (shape.z <= 0) continue;
    const float distance = glm::distance(glm::vec2(eye.x, eye.z), glm::vec2(shape.x, shape.y));
    int slot = washes.count < RotorWashes::kMax ? washes.count++ : -1;
    if (slot < 0) {
      slot = static_cast<int>(std::max_element(distances.begin(), distances.end()) -
                              distances.begin());
      if (distances[slot] <= distance) continue;
    }
    washes.shapes[slot] = shape;
    distances[slot] = distance;
  }
  return washes;
}

// The pixels of the view (x, y, width, height, from the bottom left) that the washes can reach,
// or none when they lie outside it. `swell` bounds the sea's height. Each wash's box is cut at a
// plane just in front of the eye, so that a wash round the camera's own aircraft, partly behind
// the eye, still bounds only what the view shows of it.
std::optional<glm::ivec4> WashPixels(const RotorWashes& washes, const glm::mat4& viewProj,
                                     glm::ivec4 viewport, float swell) {
  constexpr float kNearW = 1e-2f;
  glm::vec2 low(1e9f), high(-1e9f);
  auto include = [&](glm::vec4 clip) {
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    low = glm::min(low, ndc);
    high = glm::max(high, ndc);
  };
  for (int i = 0; i < washes.count; ++i) {
    const glm::vec4 shape = washes.shapes[i];
    // The shader's reach: ripples and spray end at 1.6 times the ring's radius.
    const float reach = shape.w * 1.6f + 1;
    std::array<glm::vec4, 8> corners;
    for (int c = 0; c < 8; ++c) {
      const glm::vec3 at(shape.x + (c & 1 ? reach : -reach), c & 2 ? swell : -swell,
                         shape.y + (c & 4 ? reach : -reach));
      corners[c] = viewProj * glm::vec4(at, 1);
      if (corners[c].w > kNearW) include(corners[c]);
    }
    // Where an edge of the box passes the plane, the point on it.
    for (int a = 0; a < 8; ++a) {
      for (const int axis : {1, 2, 4}) {
        const int b = a | axis;
        if (b == a) continue;
        const float wa = corners[a].w - kNearW, wb = corners[b].w - kNearW;
        if ((wa > 0) == (wb > 0)) continue;
        include(glm::mix(corners[a], corners[b], wa / (wa - wb)));
      }
    }
  }
  low = glm::max(low, glm::vec2(-1));
  high = glm::min(high, glm::vec2(1));
  if (washes.count == 0 || low.x >= high.x || low.y >= high.y) return std::nullopt;
  const glm::vec2 origin(viewport.x, viewport.y), size(viewport.z, viewport.w);
  const glm::ivec2 from = glm::ivec2(glm::floor(origin + (low * 0.5f + 0.5f) * size));
  const glm::ivec2 to = glm::ivec2(glm::ceil(origin + (high * 0.5f + 0.5f) * size));
  return glm::ivec4(from, glm::max(to - from, glm::ivec2(1)));
}

void SetRotorWashes(ShaderProgram& program, const RotorWashes& washes) {
  glUniform4fv(program.Uniform("u_wash"), RotorWashes::kMax, glm::value_ptr(washes.shapes[0]));
  glUniform1i(program.Uniform("u_washCount"), washes.count);
}

// The newest renderer made, until it goes.
Renderer*& CurrentRenderer() {
  static Renderer* current = nullptr;
  return current;
}

std::int64_t& PicturesDrawn() {
  static std::int64_t count = 0;
  return count;
}

// Never destroyed: an overlay may go away as the program exits, after statics like this one.
std::vector<std::pair<int, std::function<void(glm::ivec2)>>>& Overlays() {
  static auto* overlays = new std::vector<std::pair<int, std::function<void(glm::ivec2)>>>();
  return *overlays;
}

struct DrawItem {
  Material* material;
  Mesh* mesh;
  Mesh::Part part;
  glm::mat4 model;
  glm::vec4 tint;
  float distance;
};

// Opaque items that share a material, mesh and part, drawn as one instanced call.
struct Group {
  std::size_t first, count;
  float distance;  // of the nearest
};

// Immediate vertices drawn with one texture and blend kind.
struct ParticleRun {
  std::size_t first, count;
  Texture* texture;
  bool additive;
};

// Where each kind of blended geometry ends in the picture's immediate vertices: the sea's marks,
// then ribbons (trails and lines), then particles, then debug lines.
struct ImmediateSpans {
  std::size_t marks = 0;
  std::size_t ribbons = 0;
  std::size_t particles = 0;
};

// What one camera sees this picture, worked out once for all its passes.
struct CameraView {
  Camera& camera;
  float interpolation;
  Frustum frustum;
  float far;        // units to the far plane, as clamped
  glm::vec3 right;  // of the blended pose, for billboards
  glm::vec3 up;
  GLsizei height;  // pixels

  bool Shows(const SceneObject& object) const {
    return (static_cast<unsigned>(camera.cullingMask) & (1u << object.layer())) != 0;
  }
};

constexpr SeaGridShape kSeaGrids[2] = {{64, 40}, {112, 64}};  // lowest, highest quality

// The far sea is drawn in tiers, each without one more of the sea shader's long wave trains
// than the one nearer (the shorter ones all go in the first): trains of wavenumber 0.61 (and
// every shorter one), 0.23 and 0.13. A train fades to nothing where a pixel covers 1.6 / (1.2 k)
// world units or more.
constexpr float kFarSeaFootprints[] = {1.6f / (1.2f * 0.61f), 1.6f / (1.2f * 0.23f),
                                       1.6f / (1.2f * 0.13f)};
constexpr const char* kFarSeaShaders[] = {"SeaFar", "SeaFarther", "SeaFarthest"};

// The first index of the sea grid from which on every pixel lies so far from the eye that the
// trains which a pixel `footprint` world units wide no longer shows have faded out there, so
// that the far sea may be shaded without them to the same colour; the index count when none
// does. `height` bounds the eye's height over the lowest sea. A pixel's footprint is its
// distance d times `pixelAngle` over max(height / d, 0.05), at least: it grows with d, so it
// suffices at the nearest distance that the far rings can show.
std::size_t FarSeaFirstIndex(SeaGridShape shape, float pixelAngle, float height, float footprint) {
  const float h = std::max(height, 0.0f);
  const float reach =
      std::max(std::sqrt(footprint * h / pixelAngle), footprint / (20.0f * pixelAngle)) * 1.02f;
  // The grid's centre lies up to half a snap step off the eye on each axis, and the edges
  // between two spokes come closer to the centre than their ends.
  const float offset = kSeaSnap * 0.5f * 1.4143f;
  const float chord = std::cos(3.1415927f / shape.spokes);
  for (int ring = 1; ring < shape.rings; ++ring) {
    if (SeaRingRadius(ring, shape.rings) * chord - offset >= reach)
      return static_cast<std::size_t>(3 * shape.spokes + 6 * shape.spokes * (ring - 1));
  }
  return static_cast<std::size_t>(3 * shape.spokes + 6 * shape.spokes * (shape.rings - 1));
}

glm::vec3 Vec(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

struct Renderer::State {
  Options options;
  bool headless = true;
  bool reversedDepth = false;
  ShaderLibrary shaders;
  GLuint instances = 0;
  GLuint immediateBuffer = 0;
  GLuint immediateArray = 0;
  GLuint uiBuffer = 0;
  GLuint uiIndices = 0;
  GLuint uiArray = 0;
  GLuint fullScreenBuffer = 0;
  GLuint fullScreenArray = 0;
  GLuint whiteTexture = 0;
  GLuint blackCube = 0;
  glm::ivec2 uiSize{0};  // while capturing larger: the window size the UI's quads are given in
  static constexpr int kCubeUnit = 7;
  std::array<std::shared_ptr<Mesh>, 2> seaGrids;
  std::array<std::unique_ptr<SeaGridCells>, 2> seaCells;  // of `seaGrids`
  // A picture's sea passes: the indices of the cells each can show, one after another.
  GLuint seaIndices = 0;
  std::vector<std::uint32_t> seaIndexData;
  struct SeaPass {
    std::string_view shader;
    glm::ivec4 scissor;
    std::size_t first, count;  // into `seaIndexData`
  };
  std::vector<SeaPass> seaPasses;
  // The picture is drawn here first, with a float depth buffer, then copied to the screen. When
  // multisampled it is drawn into `msFramebuffer` and resolved into `framebuffer`.
  GLuint color = 0;
  GLuint depth = 0;
  GLuint framebuffer = 0;
  GLuint msColor = 0;
  GLuint msDepth = 0;
  GLuint msFramebuffer = 0;
  int samples = 0;
  int maxSamples = 0;
  glm::ivec2 size{0};
  glm::ivec2 lastSize{0};
  float lastInterpolation = 1;  // the blend between ticks of the last picture, which captures share
  UiBatch ui;
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> blended;
  std::vector<Group> groups;              // of `opaque`, front to back
  std::vector<std::size_t> groupOffsets;  // bytes into the instance buffer, a group each
  std::size_t blendedOffset = 0;          // bytes into the instance buffer of `blended`
  std::vector<ParticleRun> particleRuns;
  std::vector<float> instanceData;
  std::vector<WorldVertex> immediate;
  std::vector<UiBatch::Vertex> uiVertices;
  std::vector<UiBatch::Run> uiRuns;
  std::size_t uiIndexQuads = 0;  // quads the UI's index buffer holds
  // The enabled cameras in drawing order, kept while none comes, goes or changes depth.
  std::vector<Camera*> sortedCameras;
  std::vector<float> cameraDepths;  // in the order the cameras were enabled
  std::uint64_t cameraListVersion = ~0ull;
  std::vector<glm::mat4> nodes;
  std::filesystem::path captureFile;
  int captureScale = 0;
  float time = 0;
  ShaderProgram* bound = nullptr;
  // The frame's shared uniforms.
  glm::mat4 viewProj{1};
  glm::vec3 eye{0};

  ~State() {
    if (headless) return;
    const GLuint buffers[] = {instances, immediateBuffer,  uiBuffer,
                              uiIndices, fullScreenBuffer, seaIndices};
    glDeleteBuffers(6, buffers);
    const GLuint arrays[] = {immediateArray, uiArray, fullScreenArray};
    glDeleteVertexArrays(3, arrays);
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &blackCube);
    FreeTarget();
  }

  void FreeTarget() {
    if (framebuffer) {
      glDeleteFramebuffers(1, &framebuffer);
      glDeleteTextures(1, &color);
      glDeleteRenderbuffers(1, &depth);
      framebuffer = 0;
    }
    if (msFramebuffer) {
      glDeleteFramebuffers(1, &msFramebuffer);
      const GLuint renderbuffers[] = {msColor, msDepth};
      glDeleteRenderbuffers(2, renderbuffers);
      msFramebuffer = 0;
    }
  }

  void EnsureTarget(glm::ivec2 wanted, int wantedSamples) {
    wantedSamples = std::min(wantedSamples, maxSamples);
    if (framebuffer && size == wanted && samples == wantedSamples) return;
    FreeTarget();
    size = wanted;
    samples = wantedSamples;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (samples <= 1) return;
    GLuint renderbuffers[2];
    glGenRenderbuffers(2, renderbuffers);
    msColor = renderbuffers[0];
    msDepth = renderbuffers[1];
    glBindRenderbuffer(GL_RENDERBUFFER, msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT32F, size.x,
                                     size.y);
    glGenFramebuffers(1, &msFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Some drivers cannot multisample a float depth buffer: draw without.
      glDeleteFramebuffers(1, &msFramebuffer);
      glDeleteRenderbuffers(2, renderbuffers);
      msFramebuffer = 0;
      samples = 0;
      maxSamples = 0;
    }
  }

  /// Where the world is drawn.
  GLuint drawTarget() const { return msFramebuffer ? msFramebuffer : framebuffer; }

  /// Makes `framebuffer` hold the finished picture.
  void Resolve() {
    if (!msFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  ShaderProgram& Use(std::string_view name) {
    ShaderProgram& program = shaders.Get(name, Quality::level());
    if (bound != &program) {
      glUseProgram(program.id());
      bound = &program;
      SetFrameUniforms(program);
    }
    return program;
  }

  void SetFrameUniforms(ShaderProgram& p) {
    const RenderSettings& settings = RenderSettings::Active();
    Light* sun = Light::sun();
    const glm::vec3 towards = sun ? sun->towardsSun() : glm::normalize(glm::vec3(0.3f, 0.35f, 1));
    const glm::vec3 sunColor =
        sun ? Vec(sun->color) * sun->intensity : glm::vec3(0.9f, 0.85f, 0.75f);
    glUniformMatrix4fv(p.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.Uniform("u_cameraPos"), 1, glm::value_ptr(eye));
    const SeaSurface* sea = SeaSurface::first();
    glUniform1f(p.Uniform("u_swell"), sea ? sea->swell : 0.0f);
    glUniform3fv(p.Uniform("u_sunDir"), 1, glm::value_ptr(towards));
    glUniform3fv(p.Uniform("u_sunColor"), 1, glm::value_ptr(sunColor));
    glUniform3fv(p.Uniform("u_ambientSky"), 1, glm::value_ptr(Vec(settings.ambientSky)));
    glUniform3fv(p.Uniform("u_ambientEquator"), 1, glm::value_ptr(Vec(settings.ambientEquator)));
    glUniform3fv(p.Uniform("u_ambientGround"), 1, glm::value_ptr(Vec(settings.ambientGround)));
    const Fog& fog = settings.fog;
    const float mode = !fog.enabled ? -1.0f : static_cast<float>(static_cast<int>(fog.mode));
    glUniform4f(p.Uniform("u_fog"), mode, fog.density, fog.start, fog.end);
    glUniform3fv(p.Uniform("u_fogColor"), 1, glm::value_ptr(Vec(fog.color)));
    glUniform3fv(p.Uniform("u_zenith"), 1, glm::value_ptr(Vec(settings.sky.zenith)));
    glUniform3fv(p.Uniform("u_skyGround"), 1, glm::value_ptr(Vec(settings.sky.ground)));
    glUniform1f(p.Uniform("u_halo"), settings.halo);
    glUniform1f(p.Uniform("u_time"), time);
  }

  // A program's one cube map ("_Tex" of the sky, "_Cube" of what reflects it) has a unit of its
  // own, always bound: a sampler of another kind must never share a unit with it.
  void BindCube(ShaderProgram& p, const char* name, Texture* cube) {
    const GLint location = p.Uniform(name);
    if (location < 0) return;
    glActiveTexture(GL_TEXTURE0 + kCubeUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube ? GpuTexture::Sync(*cube).texture() : blackCube);
    glUniform1i(location, kCubeUnit);
    glUniform1f(p.Uniform("u_hasCube"), cube ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
  }

  // The cube map a material gives under `name`, or null.
  static Texture* CubeOf(const Material* material, const char* name) {
    if (!material) return nullptr;
    const std::shared_ptr<Texture> texture = material->GetTexture(name);
    return texture && texture->isCubeMap() ? texture.get() : nullptr;
  }

  void SetMaterial(ShaderProgram& p, const Material& material) {
    glUniform4f(p.Uniform("_Color"), 1, 1, 1, 1);
    glUniform4f(p.Uniform("_Emission"), 0, 0, 0, 0);
    glUniform1f(p.Uniform("_Alpha"), 1);
    glUniform1f(p.Uniform("_Reflectivity"), 0.15f);
    glUniform1f(p.Uniform("_RideSwell"), 0);
    glUniform1f(p.Uniform("u_hasTexture"), 0);
    BindCube(p, "_Cube",
             CubeOf(&material, "_Cube") ? CubeOf(&material, "_Cube")
                                        : CubeOf(&material, "_ReflectionMap"));
    int unit = 0;
    for (const Material::Property& property : material.properties()) {
      // Cube maps were bound above; an empty reflection slot is still a cube sampler.
      const bool reflectionSlot = property.name == "_Cube" || property.name == "_ReflectionMap";
      if (property.kind == Material::Kind::Texture &&
          (reflectionSlot || (property.texture && property.texture->isCubeMap())))
        continue;
      const GLint location = p.Uniform(property.name);
      if (location < 0) continue;
      switch (property.kind) {
        case Material::Kind::Float:
          glUniform1f(location, property.value.x);
          break;
        case Material::Kind::Vector:
          glUniform4fv(location, 1, glm::value_ptr(property.value));
          break;
        case Material::Kind::Texture: {
          glActiveTexture(GL_TEXTURE0 + unit);
          glBindTexture(GL_TEXTURE_2D, property.texture
                                           ? GpuTexture::Sync(*property.texture).texture()
                                           : whiteTexture);
          glUniform1i(location, unit);
          if (property.texture) glUniform1f(p.Uniform("u_hasTexture"), 1);
          unit = std::min(unit + 1, kCubeUnit - 1);
          break;
        }
      }
    }
    glActiveTexture(GL_TEXTURE0);
  }

  void DrawImmediate(GLenum mode, std::size_t first, std::size_t count) {
    if (count == 0) return;
    glBindVertexArray(immediateArray);
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
  }

  void UploadImmediate() {
    glBindBuffer(GL_ARRAY_BUFFER, immediateBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(immediate.size() * kImmediateStride),
                 immediate.data(), GL_STREAM_DRAW);
  }
  // Turns the depth range round where the driver allows (depth 1 at the near plane, in a float
  // buffer), for precision far away.
  bool ReverseDepthRange() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && std::strstr(extensions, "GL_EXT_clip_control")) {
      void* found = options.getProcAddress
                        ? options.getProcAddress("glClipControlEXT")
                        : reinterpret_cast<void*>(eglGetProcAddress("glClipControlEXT"));
      auto clipControl = reinterpret_cast<GlClipControl>(found);
      if (clipControl) {
        clipControl(kLowerLeft, kZeroToOne);
        return true;
      }
    }
    return false;
  }

  // The buffer and layout of the world's immediate vertices (trails, lines, particles, marks).
  void MakeImmediateArray() {
    glGenBuffers(1, &immediateBuffer);
    glGenVertexArrays(1, &immediateArray);
    glBindVertexArray(immediateArray);
    glBindBuffer(GL_ARRAY_BUFFER, immediateBuffer);
    glEnableVertexAttribArray(GpuMesh::kPosition);
    glVertexAttribPointer(GpuMesh::kPosition, 3, GL_FLOAT, GL_FALSE, kImmediateStride, nullptr);
    glEnableVertexAttribArray(GpuMesh::kColor);
    glVertexAttribPointer(GpuMesh::kColor, 4, GL_FLOAT, GL_FALSE, kImmediateStride,
                          reinterpret_cast<const void*>(offsetof(WorldVertex, color)));
    glEnableVertexAttribArray(GpuMesh::kUv);
    glVertexAttribPointer(GpuMesh::kUv, 2, GL_FLOAT, GL_FALSE, kImmediateStride,
                          reinterpret_cast<const void*>(offsetof(WorldVertex, uv)));
  }

  // The buffers and layout of the UI's quads, as the UI shader names its inputs.
  void MakeUiArray() {
    ShaderProgram& ui = shaders.Get("Ui", 0);
    glGenBuffers(1, &uiBuffer);
    glGenBuffers(1, &uiIndices);
    glGenVertexArrays(1, &uiArray);
    glBindVertexArray(uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    const GLsizei uiStride = sizeof(UiBatch::Vertex);
    auto uiAttribute = [&](const char* name, int size, std::size_t offset) {
      const GLint location = glGetAttribLocation(ui.id(), name);
      if (location < 0) return;
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, uiStride,
                            reinterpret_cast<const void*>(offset));
    };
    uiAttribute("a_position", 2, offsetof(UiBatch::Vertex, position));
    uiAttribute("a_uv", 2, offsetof(UiBatch::Vertex, uv));
    uiAttribute("a_color", 4, offsetof(UiBatch::Vertex, color));
    uiAttribute("a_clip", 4, offsetof(UiBatch::Vertex, clip));
  }

  // One triangle that covers the view, for the sky and full-screen passes.
  void MakeFullScreenTriangle() {
    const float triangle[] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};
    glGenBuffers(1, &fullScreenBuffer);
    glGenVertexArrays(1, &fullScreenArray);
    glBindVertexArray(fullScreenArray);
    glBindBuffer(GL_ARRAY_BUFFER, fullScreenBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(GpuMesh::kPosition);
    glVertexAttribPointer(GpuMesh::kPosition, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
    glBindVertexArray(0);
  }

  // What stands in for a missing texture (white) and a missing cube map (black).
  void MakeFallbackTextures() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    const std::uint8_t black[4] = {0, 0, 0, 255};
    glGenTextures(1, &blackCube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, blackCube);
    for (int face = 0; face < 6; ++face)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, 1, 1, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, black);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  }

  // One camera's view: binds its part of the target, sets the frame's view and projection, and
  // clears what the camera asks to.
  CameraView BeginCamera(Camera& camera, float interpolation, unsigned target, glm::ivec2 size,
                         bool transparent) {
    Camera::SetScreenSize(size);
    const Rect pixels = camera.pixelRect();
    const GLint x = static_cast<GLint>(pixels.x), y = static_cast<GLint>(pixels.y);
    const GLsizei w = std::max(1, static_cast<GLsizei>(pixels.width));
    const GLsizei h = std::max(1, static_cast<GLsizei>(pixels.height));
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);

    // Pose: blended between the last two ticks.
    const glm::mat4 cameraWorld = camera.history().Blend(camera.object(), interpolation);
    glm::mat4 rigid = cameraWorld;
    for (int i = 0; i < 3; ++i) rigid[i] = glm::vec4(glm::normalize(glm::vec3(cameraWorld[i])), 0);
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
    const glm::mat4 cullProjection = camera.projectionMatrix();
    glm::mat4 projection = cullProjection;
    const float near = std::max(camera.nearClip, 1.0e-4f);
    const float far = std::clamp(camera.farClip, near * 1.001f, 1.0e6f);
    if (reversedDepth) {
      // Depth 1 at the near plane and 0 at the far one: floats keep their precision far away.
      if (camera.orthographic) {
        projection[2][2] = 1.0f / (far - near);
        projection[3][2] = far / (far - near);
      } else {
        projection[2][2] = near / (far - near);
        projection[3][2] = near * far / (far - near);
      }
    }
    viewProj = projection * view;
    eye = glm::vec3(cameraWorld[3]);
    bound = nullptr;

    glDepthMask(GL_TRUE);
    glClearDepthf(reversedDepth ? 0.0f : 1.0f);
    switch (camera.clear) {
      case ClearMode::Color:
        glClearColor(camera.background.r, camera.background.g, camera.background.b,
                     transparent ? camera.background.a : 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case ClearMode::Sky: {
        const Color& fog = RenderSettings::Active().fog.color;
        glClearColor(fog.r, fog.g, fog.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case ClearMode::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case ClearMode::Nothing:
        break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(reversedDepth ? GL_GEQUAL : GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    return CameraView{camera,
                      interpolation,
                      Frustum(cullProjection * view),
                      far,
                      glm::normalize(glm::vec3(cameraWorld[0])),
                      glm::normalize(glm::vec3(cameraWorld[1])),
                      h};
  }

  // A few meshes of the scene's models that no picture has drawn yet (hidden, out of view, far
  // stand-ins) are uploaded each picture, so that a level's first picture of play after its
  // opening scene, or a turn of the camera, does not upload them all at once.
  void UploadWaitingMeshes() {
    constexpr int kMeshesAPicture = 3;
    int uploaded = 0;
    auto upload = [&](const Model* model) {
      if (!model) return;
      for (const std::shared_ptr<Mesh>& mesh : model->meshes()) {
        if (uploaded >= kMeshesAPicture) return;
        if (!mesh || !mesh->valid() || GpuMesh::Current(*mesh)) continue;
        GpuMesh::Sync(*mesh, instances);
        ++uploaded;
      }
    };
    for (ModelRenderer* renderer : RenderRegistry::List<ModelRenderer>()) {
      if (uploaded >= kMeshesAPicture) break;
      upload(renderer->currentModel());
      upload(renderer->farModel.get());
    }
    if (uploaded > 0) glBindVertexArray(0);
  }

  // Every model part the camera sees, into the opaque and the blended lists.
  void GatherModels(const CameraView& view, RenderStats& stats) {
    opaque.clear();
    blended.clear();
    const float distanceScale = Quality::distanceScale();
    for (ModelRenderer* renderer : RenderRegistry::List<ModelRenderer>()) {
      const SceneObject& object = renderer->object();
      if (!view.Shows(object)) continue;
      const Model* model = renderer->currentModel();
      if (!model || renderer->opacity <= 0) continue;
      const glm::mat4 world = renderer->history().Blend(object, view.interpolation);
      const Bounds bounds = model->bounds().Transformed(world);
      const float radius = glm::length(bounds.extents);
      const float distance = glm::distance(eye, bounds.center);
      const float layerDistance = view.camera.CullDistance(object.layer());
      const float reach =
          (layerDistance > 0 ? std::min(layerDistance, view.far) : view.far) * distanceScale;
      if (distance - radius > reach || !view.frustum.Sees(bounds.center, radius)) {
        ++stats.culled;
        continue;
      }
      std::span<const std::shared_ptr<Material>> materials;
      const Model* farModel = renderer->farModel.get();
      if (farModel && distance > renderer->farDistance * distanceScale) {
        model = farModel;
        NodeMatrices(farModel->nodes(), nodes);
        materials = farModel->materials();
        ++stats.farModels;
      } else {
        renderer->NodeMatrices(nodes);
        if (nodes.size() != model->nodes().size()) continue;  // the model changed under it
        materials = renderer->sharedMaterials();
      }
      const glm::vec4 tint(1, 1, 1, std::clamp(renderer->opacity, 0.0f, 1.0f));
      for (std::size_t n = 0; n < model->nodes().size(); ++n) {
        const Model::Node& node = model->nodes()[n];
        if (!node.drawn || node.mesh < 0) continue;
        Mesh* mesh = model->meshes()[node.mesh].get();
        if (!mesh->valid()) continue;
        for (std::size_t p = 0; p < mesh->partCount(); ++p) {
          const Mesh::Part part = mesh->part(p);
          Material* material = part.materialSlot < static_cast<int>(materials.size())
                                   ? materials[part.materialSlot].get()
                                   : nullptr;
          if (!material) continue;
          DrawItem item{material, mesh, part, world * nodes[n], tint, distance};
          (material->transparent() || tint.w < 1 ? blended : opaque).push_back(item);
        }
      }
    }
  }

  // Orders what was gathered and uploads every instance record of the camera at once: the opaque
  // grouped by material and mesh, so that repeats draw as one instanced call, and the groups front
  // to back; then the blended, back to front.
  void UploadInstances() {
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.material != b.material) return a.material < b.material;
      if (a.mesh != b.mesh) return a.mesh < b.mesh;
      if (a.part.firstIndex != b.part.firstIndex) return a.part.firstIndex < b.part.firstIndex;
      return a.distance < b.distance;
    });
    groups.clear();
    for (std::size_t i = 0; i < opaque.size(); ++i) {
      const DrawItem& item = opaque[i];
      if (!groups.empty()) {
        const DrawItem& head = opaque[groups.back().first];
        if (head.material == item.material && head.mesh == item.mesh &&
            head.part.firstIndex == item.part.firstIndex) {
          ++groups.back().count;
          continue;
        }
      }
      groups.push_back(Group{i, 1, item.distance});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.distance < b.distance; });
    std::sort(blended.begin(), blended.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    instanceData.clear();
    auto pushInstance = [&](const DrawItem& item) {
      const float* m = glm::value_ptr(item.model);
      instanceData.insert(instanceData.end(), m, m + 16);
      instanceData.insert(instanceData.end(), {item.tint.x, item.tint.y, item.tint.z, item.tint.w});
    };
    groupOffsets.clear();
    for (const Group& group : groups) {
      groupOffsets.push_back(instanceData.size() * sizeof(float));
      for (std::size_t i = 0; i < group.count; ++i) pushInstance(opaque[group.first + i]);
    }
    blendedOffset = instanceData.size() * sizeof(float);
    for (const DrawItem& item : blended) pushInstance(item);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                 instanceData.data(), GL_STREAM_DRAW);
  }

  // `count` instances of one part, from `offset` bytes into the instance buffer.
  void DrawItems(const DrawItem& head, std::size_t count, std::size_t offset, RenderStats& stats) {
    ShaderProgram& program = Use(head.material->shader());
    SetMaterial(program, *head.material);
    const bool twoSided = head.material->GetFloat("_DoubleSided", 0) != 0;
    if (twoSided) glDisable(GL_CULL_FACE);
    GpuMesh& gpu = GpuMesh::Sync(*head.mesh, instances);
    gpu.BindInstances(instances, offset);
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(head.part.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(head.part.firstIndex * 4ull), static_cast<GLsizei>(count));
    if (twoSided) glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(head.part.indexCount / 3 * count);
  }

  void DrawSea(const CameraView& view, const SeaSurface& sea, RenderStats& stats) {
    const int q = Quality::level() == Quality::kMin ? 0 : 1;
    Mesh& grid = *seaGrids[q];
    const float fov = view.camera.orthographic ? 1.0f : glm::radians(view.camera.fieldOfView);
    const float pixelAngle = 2.0f * std::tan(fov * 0.5f) / static_cast<float>(view.height);
    // Far out the waves fade to nothing, the short ones first: there the sea is shaded without
    // those that have.
    std::array<std::size_t, std::size(kFarSeaFootprints) + 1> tiers;
    tiers.fill(grid.indices.size());
    tiers[0] = 0;
    for (std::size_t t = 0; t < std::size(kFarSeaFootprints) && !view.camera.orthographic; ++t)
      tiers[t + 1] = std::max(
          tiers[t], std::min(grid.indices.size(),
                             FarSeaFirstIndex(kSeaGrids[q], pixelAngle, eye.y + sea.swell + 1,
                                              kFarSeaFootprints[t])));
    const RotorWashes washes = NearestRotorWashes(eye);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint scissor[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    const glm::ivec2 low(scissor[0], scissor[1]);
    const glm::ivec2 high(scissor[0] + scissor[2], scissor[1] + scissor[3]);
    const std::optional<glm::ivec4> pixels =
        WashPixels(washes, viewProj, glm::ivec4(viewport[0], viewport[1], viewport[2], viewport[3]),
                   sea.swell + 1);
    const glm::ivec2 from = pixels ? glm::clamp(glm::ivec2(pixels->x, pixels->y), low, high) : low;
    const glm::ivec2 to =
        pixels ? glm::clamp(glm::ivec2(pixels->x + pixels->z, pixels->y + pixels->w), low, high)
               : low;
    // Only the cells that can show, in the view and then in each pass's rectangle: the grid goes
    // all the way round the eye, and the rest would be shaded and set up only to be dropped.
    const glm::vec3 origin(std::round(eye.x / kSeaSnap) * kSeaSnap, 0,
                           std::round(eye.z / kSeaSnap) * kSeaSnap);
    const Frustum frustum(viewProj);
    SeaGridCells& cells = *seaCells[q];
    cells.Keep(origin, sea.swell + 1, frustum.planes);
    seaIndexData.clear();
    seaPasses.clear();
    const glm::ivec4 port(viewport[0], viewport[1], viewport[2], viewport[3]);
    // The washes' reach on the sea: the shader's ripples and spray end at 1.6 times the ring's
    // radius.
    std::array<glm::vec3, RotorWashes::kMax> reach;
    for (int i = 0; i < washes.count; ++i)
      reach[i] = glm::vec3(washes.shapes[i].x, washes.shapes[i].y, washes.shapes[i].w * 1.6f + 1);
    const std::span<const glm::vec3> discs(reach.data(), static_cast<std::size_t>(washes.count));
    using Discs = SeaGridCells::Discs;
    auto pass = [&](std::string_view shader, glm::ivec4 rect, std::size_t first, std::size_t last,
                    Discs which) {
      if (last <= first) return;
      const std::array<glm::vec4, 4> planes = PixelRectPlanes(viewProj, port, rect);
      const std::size_t at = seaIndexData.size();
      const std::size_t count = cells.Append(first, last, planes, seaIndexData, discs, which);
      if (count > 0) seaPasses.push_back({shader, rect, at, count});
    };
    auto plain = [&](glm::ivec4 rect, Discs which) {
      pass("Sea", rect, 0, tiers[1], which);
      for (std::size_t t = 0; t < std::size(kFarSeaShaders); ++t)
        pass(kFarSeaShaders[t], rect, tiers[t + 1],
             t + 2 < tiers.size() ? tiers[t + 2] : grid.indices.size(), which);
    };
    if (to.x <= from.x || to.y <= from.y) {
      plain({low, high - low}, Discs::Any);
    } else {
      // The washes' rectangle with them, the bands round it without: each pixel is shaded once,
      // and the costly washes only where they can reach. Seen from within a wash's reach (the
      // chase view over a low helicopter) the rectangle is the width of the view and far more
      // than the reach shows in: in it only the cells that reach into a wash are shaded with
      // them, the rest as the sea round it.
      // One rotor (the player's, as good as always) has a variant of its own that is cheaper.
      pass(washes.count == 1 ? "SeaWash" : "SeaWashes", {from, to - from}, 0, grid.indices.size(),
           Discs::Within);
      plain({from, to - from}, Discs::Outside);
      const glm::ivec4 bands[] = {{low.x, to.y, high.x - low.x, high.y - to.y},
                                  {low.x, low.y, high.x - low.x, from.y - low.y},
                                  {low.x, from.y, from.x - low.x, to.y - from.y},
                                  {to.x, from.y, high.x - to.x, to.y - from.y}};
      for (const glm::ivec4& band : bands)
        if (band.z > 0 && band.w > 0) plain(band, Discs::Any);
    }
    if (seaPasses.empty()) return;

    GpuMesh& gpu = GpuMesh::Sync(grid, instances);
    glBindVertexArray(gpu.vertexArray());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, seaIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(seaIndexData.size() * sizeof(std::uint32_t)),
                 seaIndexData.data(), GL_STREAM_DRAW);
    // Seen from below (a camera under water) the grid's winding turns round.
    glDisable(GL_CULL_FACE);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    for (const SeaPass& p : seaPasses) {
      ShaderProgram& program = Use(p.shader);
      SetSeaUniforms(program, view, sea, washes, origin);
      glBindVertexArray(gpu.vertexArray());
      glScissor(p.scissor.x, p.scissor.y, p.scissor.z, p.scissor.w);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(p.count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(p.first * sizeof(std::uint32_t)));
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(p.count / 3);
    }
    glEnable(GL_CULL_FACE);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    // The grid's vertex array keeps the grid's own indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer());
  }

  void SetSeaUniforms(ShaderProgram& program, const CameraView& view, const SeaSurface& sea,
                      const RotorWashes& washes, glm::vec3 origin) {
    glUniform3fv(program.Uniform("u_seaOrigin"), 1, glm::value_ptr(origin));
    glUniform1f(program.Uniform("u_swell"), sea.swell);
    glUniform1f(program.Uniform("u_chop"), sea.chop);
    const float fov = view.camera.orthographic ? 1.0f : glm::radians(view.camera.fieldOfView);
    glUniform1f(program.Uniform("u_pixelAngle"),
                2.0f * std::tan(fov * 0.5f) / static_cast<float>(view.height));
    glUniform3fv(program.Uniform("u_deep"), 1, glm::value_ptr(Vec(sea.deepColor)));
    glUniform3fv(program.Uniform("u_shallow"), 1, glm::value_ptr(Vec(sea.shallowColor)));
    const Color additive = sea.material
                               ? sea.material->GetColor("_AdditiveColor", sea.additiveColor)
                               : sea.additiveColor;
    glUniform3fv(program.Uniform("_AdditiveColor"), 1, glm::value_ptr(Vec(additive)));
    SetRotorWashes(program, washes);
  }

  void DrawSky(const RenderSettings& settings, RenderStats& stats) {
    const Sky& sky = settings.sky;
    const Material* steer = settings.skyMaterial.get();
    Texture* painted = CubeOf(steer, "_Tex");
    glm::vec3 sunDir(0);
    if (steer && steer->HasProperty("_SunPosition")) {
      const glm::vec3 towards = glm::vec3(steer->GetVector("_SunPosition"));
      if (glm::length(towards) > 1e-5f) sunDir = glm::normalize(towards);
    }
    Light* sun = Light::sun();
    const glm::vec3 shownSun = glm::length(sunDir) > 0 ? sunDir
                               : sun                   ? sun->towardsSun()
                                                       : glm::normalize(glm::vec3(0.3f, 0.35f, 1));
    // Stars come out by themselves once the sun has set.
    const bool night = sky.stars > 0 || sky.aurora > 0 || shownSun.y < 0;
    ShaderProgram& program = Use(painted ? "SkyPainted" : night ? "SkyNight" : "Sky");
    const glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(program.Uniform("u_inverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    auto get = [&](const char* name, float fallback) {
      return steer ? steer->GetFloat(name, fallback) : fallback;
    };
    glUniform4f(program.Uniform("u_sky"), get("_SunSize", sky.sunSize),
                get("_SunHardness", sky.sunHardness), get("_SunOpacity", sky.sunOpacity),
                sky.clouds);
    glUniform2f(program.Uniform("u_night"), sky.stars, sky.aurora);
    BindCube(program, "_Tex", painted);
    const Color tint = steer ? steer->GetColor("_color", Color::white) : Color::white;
    glUniform4f(program.Uniform("u_tint"), tint.r, tint.g, tint.b, 1);
    if (glm::length(sunDir) > 0)
      glUniform3fv(program.Uniform("u_sunDir"), 1, glm::value_ptr(sunDir));
    glDepthMask(GL_FALSE);
    glBindVertexArray(fullScreenArray);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    bound = nullptr;  // the sun direction may have been steered
    ++stats.drawCalls;
    stats.triangles += 1;
  }

  // The blended geometry that is made anew each picture, into `immediate` in drawing order, and
  // uploaded.
  ImmediateSpans AppendImmediate(const CameraView& view, const SeaSurface* sea,
                                 const RenderSettings& settings) {
    immediate.clear();
    particleRuns.clear();
    ImmediateSpans spans;
    AppendSeaMarks(view, sea);
    spans.marks = immediate.size();
    for (TrailRenderer* trail : RenderRegistry::List<TrailRenderer>())
      if (view.Shows(trail->object())) trail->AppendGeometry(immediate, eye);
    for (LineRenderer* line : RenderRegistry::List<LineRenderer>())
      if (view.Shows(line->object())) line->AppendGeometry(immediate, eye);
    spans.ribbons = immediate.size();
    AppendParticles(view);
    if (settings.flare > 0 && view.camera.clear == ClearMode::Sky) AppendFlare(view, settings);
    spans.particles = immediate.size();
    // Debug lines are for developers: the game that players get keeps them to itself.
    if (kDrawDebugLines)
      for (const DebugLines::Entry& entry : DebugLines::entries()) {
        immediate.push_back(WorldVertex{entry.from, entry.color, {0, 0}});
        immediate.push_back(WorldVertex{entry.to, entry.color, {0, 0}});
      }
    if (!immediate.empty()) UploadImmediate();
    return spans;
  }

  // Marks on the sea: wakes, the soft shadows of aircraft, and foam round what stands in it.
  void AppendSeaMarks(const CameraView& view, const SeaSurface* sea) {
    for (Wake* wake : RenderRegistry::List<Wake>()) wake->AppendGeometry(immediate);
    for (ModelRenderer* renderer : RenderRegistry::List<ModelRenderer>()) {
      if (!renderer->castShadows || !renderer->currentModel()) continue;
      const glm::mat4 world = renderer->history().Blend(renderer->object(), view.interpolation);
      const Bounds box = renderer->currentModel()->bounds().Transformed(world);
      const float height = box.min().y;
      // Only what flies casts one: hulls stand in the water.
      if (height < 1 || height > kShadowMaxHeight) continue;
      const float fade = 1 - height / kShadowMaxHeight;
      const float radius = std::max(box.extents.x, box.extents.z) * (0.9f + height * 0.004f);
      const glm::vec4 color(0.0f, 0.03f, 0.06f, 0.45f * fade * fade);
      const glm::vec3 c(box.center.x, kShadowLift, box.center.z);
      const WorldVertex v0{c + glm::vec3(-radius, 0, -radius), color, {0, -1}};
      const WorldVertex v1{c + glm::vec3(radius, 0, -radius), color, {1, -1}};
      const WorldVertex v2{c + glm::vec3(radius, 0, radius), color, {1, -2}};
      const WorldVertex v3{c + glm::vec3(-radius, 0, radius), color, {0, -2}};
      immediate.insert(immediate.end(), {v0, v1, v2, v0, v2, v3});
    }
    if (!sea) return;
    // Foam laps round whatever stands in the sea: ice, rocks, hulls.
    for (ModelRenderer* renderer : RenderRegistry::List<ModelRenderer>()) {
      const Model* model = renderer->currentModel();
      if (!model || !view.Shows(renderer->object())) continue;
      const glm::mat4 world = renderer->history().Blend(renderer->object(), view.interpolation);
      const Bounds box = model->bounds().Transformed(world);
      if (box.min().y >= 0 || box.max().y <= 0) continue;
      if (!view.frustum.Sees(box.center, glm::length(box.extents) * kFoamReach)) continue;
      if (glm::distance(eye, box.center) - glm::length(box.extents) > kFoamDistance ||
          std::max(box.extents.x, box.extents.z) > kFoamMaxHalfSize)
        continue;
      const Bounds& own = model->bounds();
      const glm::vec4 color(0.92f, 0.97f, 1.0f, 0.75f);
      auto corner = [&](float x, float z, glm::vec2 uv) {
        const glm::vec3 local(own.center.x + own.extents.x * kFoamReach * x, own.center.y,
                              own.center.z + own.extents.z * kFoamReach * z);
        glm::vec3 p(world * glm::vec4(local, 1));
        p.y = kShadowLift * 0.5f;
        return WorldVertex{p, color, uv};
      };
      const WorldVertex v0 = corner(-1, -1, {0, -2}), v1 = corner(1, -1, {1, -2});
      const WorldVertex v2 = corner(1, 1, {1, -3}), v3 = corner(-1, 1, {0, -3});
      immediate.insert(immediate.end(), {v0, v1, v2, v0, v2, v3});
    }
  }

  // Decals and particles: one run per texture and blend kind.
  void AppendParticles(const CameraView& view) {
    for (Decal* decal : RenderRegistry::List<Decal>()) {
      if (!view.Shows(decal->object())) continue;
      const std::size_t before = immediate.size();
      decal->AppendGeometry(immediate);
      if (!particleRuns.empty() && particleRuns.back().texture == decal->texture.get() &&
          !particleRuns.back().additive) {
        particleRuns.back().count += immediate.size() - before;
      } else {
        particleRuns.push_back(
            ParticleRun{before, immediate.size() - before, decal->texture.get(), false});
      }
    }
    for (ParticleSystem* system : RenderRegistry::List<ParticleSystem>()) {
      if (!view.Shows(system->object()) || system->particleCount() == 0) continue;
      const std::size_t before = immediate.size();
      system->AppendGeometry(immediate, view.right, view.up, view.frustum.planes);
      const std::size_t added = immediate.size() - before;
      if (!particleRuns.empty() && particleRuns.back().texture == system->texture.get() &&
          particleRuns.back().additive == system->additive) {
        particleRuns.back().count += added;
      } else {
        particleRuns.push_back(ParticleRun{before, added, system->texture.get(), system->additive});
      }
    }
  }

  // Glare when looking towards the sun: soft additive ghosts on the line from the sun through the
  // middle of the view.
  void AppendFlare(const CameraView& view, const RenderSettings& settings) {
    Light* light = Light::sun();
    const glm::vec3 towards = light ? light->towardsSun() : glm::vec3(0, 1, 0);
    const glm::vec4 clip = viewProj * glm::vec4(eye + towards * kFlareDistance, 1);
    if (clip.w <= 0) return;
    const glm::vec2 sunNdc = glm::vec2(clip) / clip.w;
    const float facing = std::clamp(1.0f - glm::length(sunNdc) * 0.6f, 0.0f, 1.0f);
    const glm::mat4 inverse = glm::inverse(viewProj);
    const glm::vec3 tint = light ? Vec(light->color) : glm::vec3(1);
    const glm::vec3 right = view.right, up = view.up;
    for (const auto& [along, size, strength] : kFlareGhosts) {
      const glm::vec2 at = sunNdc * (1.0f - 2.0f * along);
      glm::vec4 world = inverse * glm::vec4(at, clip.z / clip.w, 1);
      const glm::vec3 centre = glm::vec3(world) / world.w;
      const float half = size * kFlareDistance;
      const glm::vec4 color(tint, strength * settings.flare * facing);
      const WorldVertex v0{centre - right * half - up * half, color, {0, 0}};
      const WorldVertex v1{centre + right * half - up * half, color, {1, 0}};
      const WorldVertex v2{centre + right * half + up * half, color, {1, 1}};
      const WorldVertex v3{centre - right * half + up * half, color, {0, 1}};
      if (color.w > 0) {
        if (particleRuns.empty() || particleRuns.back().texture || !particleRuns.back().additive)
          particleRuns.push_back(ParticleRun{immediate.size(), 0, nullptr, true});
        immediate.insert(immediate.end(), {v0, v1, v2, v0, v2, v3});
        particleRuns.back().count += 6;
      }
    }
  }

  // The sea's marks, the blended models, then ribbons, particles and debug lines.
  void DrawBlended(const ImmediateSpans& spans, const SeaSurface* sea, RenderStats& stats) {
    glDisable(GL_CULL_FACE);
    if (spans.marks > 0) {
      ShaderProgram& program = Use("Foam");
      glUniform1f(program.Uniform("u_swell"), sea ? sea->swell : 0.0f);
      DrawImmediate(GL_TRIANGLES, 0, spans.marks);
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(spans.marks / 3);
    }

    glEnable(GL_CULL_FACE);
    for (std::size_t i = 0; i < blended.size(); ++i)
      DrawItems(blended[i], 1, blendedOffset + i * GpuMesh::kInstanceStride, stats);
    // Ribbons and billboards show from both sides.
    glDisable(GL_CULL_FACE);

    if (spans.ribbons > spans.marks) {
      ShaderProgram& program = Use("Lines");
      glUniform1f(program.Uniform("u_fogged"), 1);
      DrawImmediate(GL_TRIANGLES, spans.marks, spans.ribbons - spans.marks);
      ++stats.drawCalls;
      stats.triangles += static_cast<int>((spans.ribbons - spans.marks) / 3);
    }
    for (const ParticleRun& run : particleRuns) {
      ShaderProgram& program = Use("Particles");
      glUniform1i(program.Uniform("_MainTex"), 0);
      glUniform1f(program.Uniform("u_hasTexture"), run.texture ? 1.0f : 0.0f);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D,
                    run.texture ? GpuTexture::Sync(*run.texture).texture() : whiteTexture);
      if (run.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      DrawImmediate(GL_TRIANGLES, run.first, run.count);
      if (run.additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(run.count / 3);
    }
    if (immediate.size() > spans.particles) {
      ShaderProgram& program = Use("Lines");
      glUniform1f(program.Uniform("u_fogged"), 0);
      DrawImmediate(GL_LINES, spans.particles, immediate.size() - spans.particles);
      ++stats.drawCalls;
    }
  }

  // One full-screen pass (a flash, a fade) over the camera's view.
  void DrawFullScreenPass(const Material& material, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    ShaderProgram& program = Use("Unlit");
    SetMaterial(program, material);
    const glm::mat4 identity(1);
    glUniformMatrix4fv(program.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(identity));
    bound = nullptr;
    const float record[20] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, sizeof(record), record, GL_STREAM_DRAW);
    glBindVertexArray(fullScreenArray);
    for (GLuint column = 0; column < 5; ++column) {
      const GLuint location =
          column < 4 ? GpuMesh::kInstanceModel + column : GpuMesh::kInstanceTint;
      glVertexAttrib4fv(location, record + column * 4);
    }
    glDisableVertexAttribArray(GpuMesh::kColor);
    glVertexAttrib4f(GpuMesh::kColor, 1, 1, 1, 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glEnable(GL_DEPTH_TEST);
  }
};

Renderer::Renderer() : Renderer(Options{}) {}
Renderer::Renderer(Options options) : state_(std::make_unique<State>()) {
  state_->options = std::move(options);
  CurrentRenderer() = this;
}

Renderer::~Renderer() {
  if (CurrentRenderer() == this) CurrentRenderer() = nullptr;
}

Renderer* Renderer::Current() { return CurrentRenderer(); }

bool Renderer::headless() const { return state_->headless; }
UiBatch& Renderer::ui() { return state_->ui; }

bool Renderer::Initialize(std::string& error) {
  State& s = *state_;
  // Whatever made the context (EGL, or SDL over GLX), GL answers only when one is current.
  s.headless = glGetString(GL_VERSION) == nullptr;
  if (s.headless) return true;
  const std::filesystem::path folder =
      s.options.shaderFolder.empty() ? ContentFolder() / "shaders" : s.options.shaderFolder;
  if (!s.shaders.Load(folder, Quality::level(), error)) {
    s.headless = true;
    return false;
  }
  s.reversedDepth = s.ReverseDepthRange();
  glGetIntegerv(GL_MAX_SAMPLES, &s.maxSamples);
  glGenBuffers(1, &s.instances);
  s.MakeImmediateArray();
  s.MakeUiArray();
  s.MakeFullScreenTriangle();
  s.MakeFallbackTextures();
  glGenBuffers(1, &s.seaIndices);
  for (int q = 0; q < 2; ++q) {
    s.seaGrids[q] = MakeSeaGrid(kSeaGrids[q]);
    s.seaCells[q] = std::make_unique<SeaGridCells>(kSeaGrids[q], *s.seaGrids[q]);
  }
  return true;
}

void Renderer::Draw(World& world, float interpolation, glm::ivec2 drawableSize) {
  const auto start = std::chrono::steady_clock::now();
  State& s = *state_;
  stats_ = RenderStats{};
  drawableSize = glm::max(drawableSize, glm::ivec2(1));
  Camera::SetScreenSize(drawableSize);
  s.lastSize = drawableSize;
  s.lastInterpolation = std::clamp(interpolation, 0.0f, 1.0f);
  if (s.headless) {
    s.ui.Clear();
    s.ui.TakePrepared();
    for (auto& entry : DebugLines::entries()) entry.drawn = true;
    return;
  }
  const double seconds =
      (static_cast<double>(world.clock().ticks) + std::clamp(interpolation, 0.0f, 1.0f)) / 60.0;
  s.time = static_cast<float>(std::fmod(seconds, 3600.0));
  for (const std::shared_ptr<Texture>& texture : s.ui.TakePrepared())
    if (texture) GpuTexture::Sync(*texture);
  s.EnsureTarget(drawableSize, Quality::level() == Quality::kMax ? s.options.samplesAtMax : 0);
  DrawAll(world, interpolation, drawableSize, s.drawTarget(), false);
  s.UploadWaitingMeshes();
  // The other quality's programs, one a picture (a few milliseconds of this thread each).
  std::string failure;
  if (!s.shaders.BuildNext(failure)) log::Error("The renderer cannot compile a {}", failure);
  s.Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, drawableSize.x, drawableSize.y, 0, 0, drawableSize.x, drawableSize.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (s.captureScale > 0) {
    const std::filesystem::path file = std::move(s.captureFile);
    const int scale = s.captureScale;
    s.captureScale = 0;
    if (!Capture(world, file, scale)) log::Error("Could not save the picture to {}", file.string());
  }
  // The UI's quads served this picture and its capture; the next picture gets its own.
  s.ui.Clear();
  stats_.milliseconds =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  ++PicturesDrawn();
}

std::int64_t Renderer::picturesDrawn() { return PicturesDrawn(); }

void Renderer::DrawAll(World& world, float interpolation, glm::ivec2 size, unsigned framebuffer,
                       bool transparent) {
  State& s = *state_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(kPanel.r, kPanel.g, kPanel.b, transparent ? 0.0f : 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);

  for (Camera* camera : SortedCameras()) {
    if (camera->target) {
      GpuTexture& target = GpuTexture::Sync(*camera->target);
      const glm::ivec2 screen = Camera::screenSize();
      DrawCamera(*camera, interpolation, target.framebuffer(),
                 {camera->target->width(), camera->target->height()}, transparent);
      Camera::SetScreenSize(screen);
    } else {
      DrawCamera(*camera, interpolation, framebuffer, size, transparent);
    }
    ++stats_.cameras;
  }
  for (auto& entry : DebugLines::entries()) entry.drawn = true;

  // The UI, last, over everything, in pixels from the top left.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (s.ui.size() > 0) {
    s.ui.Build(s.uiVertices, s.uiRuns);
    ShaderProgram& ui = s.shaders.Get("Ui", Quality::level());
    glUseProgram(ui.id());
    s.bound = nullptr;
    // The quads are in pixels of the window; a larger capture stretches them with the rest.
    const glm::ivec2 uiSize = s.uiSize.x > 0 ? s.uiSize : size;
    glUniform2f(ui.Uniform("u_screen"), static_cast<float>(uiSize.x), static_cast<float>(uiSize.y));
    glUniform1i(ui.Uniform("u_texture"), 0);
    glBindVertexArray(s.uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(s.uiVertices.size() * sizeof(UiBatch::Vertex)),
                 s.uiVertices.data(), GL_STREAM_DRAW);
    // Quads as two triangles each, from one shared index list that only ever grows.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiIndices);
    if (s.ui.size() > s.uiIndexQuads) {
      const std::size_t quads = std::max<std::size_t>(s.ui.size(), s.uiIndexQuads * 2);
      std::vector<std::uint32_t> indices;
      indices.reserve(quads * 6);
      for (std::uint32_t q = 0; q < quads; ++q)
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
      s.uiIndexQuads = quads;
      ++stats_.uiIndexUploads;
    }
    for (const UiBatch::Run& run : s.uiRuns) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D,
                    run.texture ? GpuTexture::Sync(*run.texture).texture() : s.whiteTexture);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run.first * 6 * sizeof(std::uint32_t)));
      ++stats_.drawCalls;
      stats_.triangles += static_cast<int>(run.count * 2);
    }
  }
  for (const auto& [id, overlay] : Overlays()) {
    overlay(size);
    s.bound = nullptr;
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

int Renderer::AddOverlay(std::function<void(glm::ivec2 size)> draw) {
  static int next = 0;
  Overlays().emplace_back(++next, std::move(draw));
  return next;
}

void Renderer::RemoveOverlay(int id) {
  std::erase_if(Overlays(), [id](const auto& entry) { return entry.first == id; });
}

const std::vector<Camera*>& Renderer::SortedCameras() {
  State& s = *state_;
  const std::span<Camera* const> enabled = Camera::all();
  bool stale = s.cameraListVersion != RenderRegistry::Version<Camera>() ||
               s.cameraDepths.size() != enabled.size();
  for (std::size_t i = 0; !stale && i < enabled.size(); ++i)
    stale = s.cameraDepths[i] != enabled[i]->depth;
  if (!stale) return s.sortedCameras;
  s.cameraListVersion = RenderRegistry::Version<Camera>();
  s.cameraDepths.clear();
  for (const Camera* camera : enabled) s.cameraDepths.push_back(camera->depth);
  s.sortedCameras.assign(enabled.begin(), enabled.end());
  std::stable_sort(s.sortedCameras.begin(), s.sortedCameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  ++stats_.cameraSorts;
  return s.sortedCameras;
}

void Renderer::DrawCamera(Camera& camera, float interpolation, unsigned framebuffer,
                          glm::ivec2 size, bool transparent) {
  State& s = *state_;
  const CameraView view = s.BeginCamera(camera, interpolation, framebuffer, size, transparent);
  // A camera that shows no layer only clears its part of the screen (a backdrop behind panels):
  // the sea's marks and its sky are no layer's, and would be drawn for it all the same.
  if (camera.cullingMask == 0) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const RenderSettings& settings = RenderSettings::Active();
  s.GatherModels(view, stats_);
  s.UploadInstances();
  for (std::size_t g = 0; g < s.groups.size(); ++g)
    s.DrawItems(s.opaque[s.groups[g].first], s.groups[g].count, s.groupOffsets[g], stats_);

  // The sea, after what stands in it, so that hulls hide the water behind them.
  SeaSurface* sea = SeaSurface::first();
  if (sea && view.Shows(sea->object())) s.DrawSea(view, *sea, stats_);
  // The sky fills what nothing else covered; drawn last among the opaque, it costs only those
  // pixels.
  if (camera.clear == ClearMode::Sky) s.DrawSky(settings, stats_);

  // Everything blended: depth-tested, not written, back to front.
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  const ImmediateSpans spans = s.AppendImmediate(view, sea, settings);
  s.DrawBlended(spans, sea, stats_);
  if (camera.fullScreenPass) s.DrawFullScreenPass(*camera.fullScreenPass, stats_);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

bool Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size, Camera* camera) {
  State& s = *state_;
  if (s.headless) return false;
  GLuint source = s.framebuffer;
  size = s.size;
  if (camera && camera->target) {
    source = GpuTexture::Sync(*camera->target).framebuffer();
    size = {camera->target->width(), camera->target->height()};
  }
  if (!source) return false;
  rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL reads from the bottom up; pictures go from the top.
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> line(row);
  for (int y = 0; y < size.y / 2; ++y) {
    std::uint8_t* a = &rgba[y * row];
    std::uint8_t* b = &rgba[(size.y - 1 - y) * row];
    std::memcpy(line.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, line.data(), row);
  }
  return true;
}

bool Renderer::Capture(World& world, const std::filesystem::path& file, int scale, Camera* camera,
                       bool transparent) {
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size{0};
  return CapturePixels(world, rgba, size, scale, camera, transparent) && WritePng(file, rgba, size);
}

bool Renderer::CapturePixels(World& world, std::vector<std::uint8_t>& rgba, glm::ivec2& size,
                             int scale, Camera* camera, bool transparent) {
  State& s = *state_;
  if (s.headless) return false;
  scale = std::clamp(scale, 1, 4);
  if (camera && camera->target) return ReadPixels(rgba, size, camera);
  const glm::ivec2 screen = s.lastSize;
  const glm::ivec2 big = glm::max(screen, glm::ivec2(1)) * scale;
  // Larger pictures are their own smoothing; multisampling them too would cost far too much
  // memory.
  const int samples = s.samples;
  s.EnsureTarget(big, scale == 1 ? samples : 0);
  Camera::SetScreenSize(big);
  s.uiSize = screen;
  DrawAll(world, s.lastInterpolation, big, s.drawTarget(), transparent);
  s.uiSize = glm::ivec2(0);
  s.Resolve();
  const bool read = ReadPixels(rgba, size);
  Camera::SetScreenSize(screen);
  s.EnsureTarget(screen, samples);
  return read;
}

void Renderer::CaptureNext(std::filesystem::path file, int scale) {
  state_->captureFile = std::move(file);
  state_->captureScale = std::clamp(scale, 1, 4);
}

bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
              glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0 || rgba.size() != static_cast<std::size_t>(size.x) * size.y * 4)
    return false;
  return stbi_write_png(file.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) != 0;
}

}  // namespace engine
