#pragma once
// Material: a named shader (a GLSL program from the ShaderLibrary) with named float,
// vector and colour properties and keywords. Keywords become #define lines of the
// program, so each keyword set is its own program variant. Renderers share
// materials through shared_ptr; the batcher merges draws of one material object.
// Texture tiling scales and offsets the sprite's coordinates inside its atlas frame
// (the "TILING" keyword turns it on in the default shader).
#include <map>
#include <set>
#include <string>

#include "engine/math/vec.h"
#include "engine/math/vec4.h"

namespace pg {

class Material {
 public:
  static constexpr const char* kDefaultShader = "Sprites/Default";

  explicit Material(std::string shader = kDefaultShader) : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }

  void SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    ++version_;
  }
  void SetVector(const std::string& name, Vec4 value) {
    vectors_[name] = value;
    ++version_;
  }
  void SetColor(const std::string& name, Color value) {
    colors_[name] = value;
    ++version_;
  }
  float GetFloat(const std::string& name, float fallback = 0) const;
  Vec4 GetVector(const std::string& name, Vec4 fallback = {}) const;
  Color GetColor(const std::string& name, Color fallback = Color::White()) const;
  bool HasProperty(const std::string& name) const;

  void EnableKeyword(const std::string& keyword) {
    keywords_.insert(keyword);
    ++version_;
  }
  void DisableKeyword(const std::string& keyword) {
    keywords_.erase(keyword);
    ++version_;
  }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
  const std::set<std::string>& keywords() const { return keywords_; }

  void SetTextureTiling(Vec2 scale, Vec2 offset) {
    tilingScale_ = scale, tilingOffset_ = offset;
    ++version_;
  }
  Vec2 textureScale() const { return tilingScale_; }
  Vec2 textureOffset() const { return tilingOffset_; }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Vec4>& vectors() const { return vectors_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  uint64_t version() const { return version_; }  // changes with every edit

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vec4> vectors_;
  std::map<std::string, Color> colors_;
  std::set<std::string> keywords_;
  Vec2 tilingScale_{1, 1};
  Vec2 tilingOffset_{0, 0};
  uint64_t version_ = 0;
};

}  // namespace pg
