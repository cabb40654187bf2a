#pragma once

// One compiled and linked GLSL ES 3.00 program, with its uniform locations looked up once each.

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; false with `error` holding the driver's log.
  bool Build(const std::string& vertex, const std::string& fragment, std::string& error);
  GLuint id() const { return program_; }
  /// -1 when the program has no such active uniform.
  GLint Uniform(std::string_view name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
