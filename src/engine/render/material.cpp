/*
 * Looks up a material's named values in one map per type. A missing name yields the caller's
 * fallback and adds no entry, so reads leave version() unchanged; one name may exist under several
 * types at once.
 */
#include "engine/render/material.h"

namespace pg {

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

Vec4 Material::GetVector(const std::string& name, Vec4 fallback) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

bool Material::HasProperty(const std::string& name) const {
  return floats_.count(name) || vectors_.count(name) || colors_.count(name);
}

}  // namespace pg
