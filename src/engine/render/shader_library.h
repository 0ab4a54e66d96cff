#pragma once
// GLSL sources by shader name, shared by every material. A shader is a vertex and
// a fragment stage written against the batcher's vertex layout (see
// draw_list.h) without a #version line; the backend prepends "#version 330 core"
// and one "#define NAME 1" per enabled keyword. "Sprites/Default" is built in.
#include <map>
#include <string>

namespace pg {

struct ShaderSource {
  std::string vertex;  // empty: the default sprite vertex stage (outputs vLocal, vFrame, vColor, vTexture)
  std::string fragment;
};

class ShaderLibrary {
 public:
  static void Register(const std::string& name, ShaderSource source);
  // The named source, or nullptr when none is registered.
  static const ShaderSource* Find(const std::string& name);
};

}  // namespace pg
