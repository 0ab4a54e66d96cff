#pragma once
// Compiled GLSL programs by shader name and keyword set, with cached uniform
// locations. Internal to the GL backend; needs a current GL context.
#include <epoxy/gl.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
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
  // A variant is looked up every draw call: by reference, without building a key.
  struct VariantKey {
    std::string shader;
    std::set<std::string> keywords;
  };
  struct VariantRef {
    const std::string& shader;
    const std::set<std::string>& keywords;
  };
  struct VariantLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.shader, a.keywords) < std::tie(b.shader, b.keywords);
    }
  };

  std::map<VariantKey, Program, VariantLess> programs_;
  std::set<VariantKey, VariantLess> failed_;
};

}  // namespace pg::gl
