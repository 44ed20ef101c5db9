#pragma once
// One linked GLSL program. Compile and link errors go to the log with the
// program's name; a program that failed to build reads as not valid and is
// simply not drawn with. Needs a current GL context. Sources carry no
// #version line: the program gets the one of the context it is built on
// (GL 3.3 core or GL ES 3.0, with default precisions), so one source serves both.

#include <string>
#include <string_view>

namespace platform {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Building and use.
  bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
  bool valid() const { return program_ != 0; }
  void Use() const;
  int Uniform(const char* name) const;

  // The first lines a source gets on each kind of context, and a source made ready for one.
  static const char* VersionPrefix(bool es);
  static std::string Prepared(std::string_view source, bool es);

 private:
  unsigned program_ = 0;
};

}  // namespace platform
