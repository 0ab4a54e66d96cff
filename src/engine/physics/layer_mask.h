#pragma once
// Layer masks for physics queries: bit n selects the objects on GameObject layer n
// (0 to 31; an object on a layer outside that range matches no mask). Queries take
// kAllLayers unless told otherwise.
#include <cstdint>

namespace pg {

using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = 0xffffffffu;

constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
constexpr bool MaskHasLayer(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

}  // namespace pg
