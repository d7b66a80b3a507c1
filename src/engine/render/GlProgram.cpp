/*
 * Builds a GL program from a vertex and a fragment source and owns its name until destruction.
 * Create compiles both stages, links them and returns null after logging on failure, with the GL
 * objects made so far deleted on each path. A GL context must be current throughout, including in
 * the destructor.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zeroed byte, so that text.data() is a valid empty string even when the driver
  // reports a log length of 0.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

// The compiled shader, or 0 after logging why it did not compile.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // GL joins the two strings into one source; the version line has to come first.
  const std::array<const char*, 2> lines{GlPlatform::kShaderVersion, source};
  glShaderSource(shader, static_cast<GLsizei>(lines.size()), lines.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
             " does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Create(const std::string& name, const char* vertexSource,
                                             const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vertex || !fragment) {
    // Either name may be 0 here, which glDeleteShader ignores.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    Log::Error("Shader " + name + " does not link: " + InfoLog(program, true));
    glDeleteProgram(program);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace engine
