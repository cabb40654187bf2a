/*
 * Compiles a vertex and a fragment shader, links them into one program and answers uniform lookups
 * from a cache. Build comes first, since Uniform asks the linked program; when a stage or the link
 * fails, the driver's log goes to the caller's error string.
 */
#include "engine/render/gpu/shader_program.h"

#include <vector>

namespace engine {
namespace {

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the log a terminated string even when the driver reports a length
    // of 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log.data();
    glDeleteShader(shader);
    // GL never gives 0 as a shader's name, so it can stand for failure.
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& vertex, const std::string& fragment,
                          std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Attribute slots are fixed for every world shader (see GpuMesh).
  const char* names[] = {"a_position", "a_normal", "a_color", "a_uv", "a_model"};
  // Locations take effect at link time, so they are bound before it. a_model is a matrix and fills
  // slots 4 to 7, which puts a_tint at 8.
  for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(program_, i, names[i]);
  glBindAttribLocation(program_, 8, "a_tint");
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetProgramInfoLog(program_, length, nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program_);
    // Zero keeps the destructor from deleting the program a second time.
    program_ = 0;
    return false;
  }
  return true;
}

GLint ShaderProgram::Uniform(std::string_view name) {
  auto it = uniforms_.find(std::string(name));
  if (it != uniforms_.end()) return it->second;
  const std::string key(name);
  const GLint location = glGetUniformLocation(program_, key.c_str());
  // A location of -1 is cached too, so an absent uniform asks the driver just once.
  uniforms_.emplace(key, location);
  return location;
}

}  // namespace engine
