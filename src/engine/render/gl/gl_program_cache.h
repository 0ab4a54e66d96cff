#pragma once
// Compiled GLSL programs by shader name and keyword set, with cached uniform
// locations. Internal to the GL backend; needs a current GL context.
#include <epoxy/gl.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace pg::gl {

struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;
  GLint Uniform(const std::string& name);
};

class ProgramCache {
 public:
  ProgramCache() = default;
  ~ProgramCache();
  ProgramCache(const ProgramCache&) = delete;
  ProgramCache& operator=(const ProgramCache&) = delete;

  // The program of a shader variant; the default sprite program when the shader is
  // unknown or does not compile (logged once per variant). nullptr only when even
  // the default fails.
  Program* Get(const std::string& shader, const std::set<std::string>& keywords);

 private:
  std::map<std::string, Program> programs_;
  std::set<std::string> failed_;
};

}  // namespace pg::gl
