#pragma once

#include <memory>
#include <string>

#include "engine/render/Gl.h"

namespace engine {

// A linked GLSL vertex and fragment shader pair.
class GlProgram {
 public:
  // Null, with the compiler's message in the log, when a stage does not compile or link.
  static std::unique_ptr<GlProgram> Create(const std::string& name, const char* vertexSource,
                                           const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // -1 when the program has no such active uniform.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_;
};

}  // namespace engine
