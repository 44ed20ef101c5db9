#pragma once
// One linked GLSL program. Compile and link errors go to the log with the
// program's name; a program that failed to build reads as not valid and is
// simply not drawn with. Needs a current GL context.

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

 private:
  unsigned program_ = 0;
};

}  // namespace platform
