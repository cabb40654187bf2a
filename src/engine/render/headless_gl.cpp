/*
 * Builds an OpenGL ES 3 context over a pbuffer through EGL, in a fixed order: display,
 * configuration, context, surface, then making it current. Each handle is stored in Egl as soon as
 * it exists. When a step fails, returning null destroys the half-built object, and its destructor
 * releases just what had been made. A handle still at its EGL_NO_ value means there is nothing to
 * release.
 */
#include "engine/render/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {

struct HeadlessGl::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
};

HeadlessGl::~HeadlessGl() {
  if (!egl_ || egl_->display == EGL_NO_DISPLAY) return;
  // A context that is still current is only marked for deletion when destroyed, so it is released
  // from the thread first.
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (egl_->surface != EGL_NO_SURFACE) eglDestroySurface(egl_->display, egl_->surface);
  if (egl_->context != EGL_NO_CONTEXT) eglDestroyContext(egl_->display, egl_->context);
  // The display stays initialised: terminating it unloads the driver, whose few lasting
  // allocations would then read as leaks, and the next context would load it all again.
}

std::unique_ptr<HeadlessGl> HeadlessGl::Create(glm::ivec2 size, std::string& error) {
  std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
  gl->egl_ = std::make_unique<Egl>();
  // A pbuffer cannot have a negative side, and a zero side has no pixels, so (0, 480) becomes (1,
  // 480).
  gl->size_ = glm::max(size, glm::ivec2(1));
  Egl& egl = *gl->egl_;
  // Mesa's surfaceless platform needs no display server at all.
  auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (platformDisplay)
    egl.display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (egl.display == EGL_NO_DISPLAY) egl.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  EGLint major = 0;
  EGLint minor = 0;
  if (egl.display == EGL_NO_DISPLAY || !eglInitialize(egl.display, &major, &minor)) {
    error = "no EGL display";
    // Cleared so that the destructor returns early and makes no calls on a display that was never
    // initialised.
    egl.display = EGL_NO_DISPLAY;
    return nullptr;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The call succeeds even when nothing matches, so the count is checked as well.
  if (!eglChooseConfig(egl.display, configAttributes, &config, 1, &count) || count < 1) {
    error = "no EGL configuration for OpenGL ES 3";
    return nullptr;
  }
  // eglCreateContext makes a context for whichever API is bound to this thread, so the bind has to
  // come before it.
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  egl.context = eglCreateContext(egl.display, config, EGL_NO_CONTEXT, contextAttributes);
  const EGLint surfaceAttributes[] = {EGL_WIDTH, gl->size_.x, EGL_HEIGHT, gl->size_.y, EGL_NONE};
  egl.surface = eglCreatePbufferSurface(egl.display, config, surfaceAttributes);
  // Both handles are tested together; if only one was made, the destructor frees that one.
  if (egl.context == EGL_NO_CONTEXT || egl.surface == EGL_NO_SURFACE ||
      !eglMakeCurrent(egl.display, egl.surface, egl.surface, egl.context)) {
    error = "cannot make an OpenGL ES 3 context current";
    return nullptr;
  }
  return gl;
}

}  // namespace engine
