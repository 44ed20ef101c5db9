#include "platform/render/gl/GlShader.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// The same sources run on desktop GL 3.3 core and on GL ES 3.0; only the
// first lines differ. ES wants a default float precision in every stage.
constexpr const char* kDesktopPrefix = "#version 330 core\n";
constexpr const char* kEsPrefix = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// A source's own #version line gives way to the context's.
std::string_view WithoutVersionLine(std::string_view source) {
  const auto start = source.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || source.substr(start).rfind("#version", 0) != 0) return source;
  const auto lineEnd = source.find('\n', start);
  return lineEnd == std::string_view::npos ? std::string_view{} : source.substr(lineEnd + 1);
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view body) {
  const GLuint shader = glCreateShader(stage);
  const std::string source = GlShader::Prepared(body, !epoxy_is_desktop_gl());
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  Debug::LogError("Shader " + std::string(name) + " did not compile: " + log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlShader::~GlShader() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool GlShader::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Detached, the stages' compiled forms are freed now rather than with the program: a driver
  // keeps megabytes of them that the linked program no longer needs.
  glDetachShader(program, vertex);
  glDetachShader(program, fragment);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    Debug::LogError("Shader " + std::string(name) + " did not link: " + log);
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  return true;
}

const char* GlShader::VersionPrefix(bool es) { return es ? kEsPrefix : kDesktopPrefix; }

std::string GlShader::Prepared(std::string_view source, bool es) {
  return std::string(VersionPrefix(es)) + std::string(WithoutVersionLine(source));
}

void GlShader::Use() const { glUseProgram(program_); }

int GlShader::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace platform
