#pragma once
// The liquid shader "Board/Liquid": draws a pipe's liquid up to its fill level.
// Material floats: "_Weight" (fill, 0 to 1), "_Offset" (phase of the moving
// bubbles, per pipe of the chain) and "_GlobalTime" (seconds). The liquid sprite
// runs from the pipe's first opening to its second; keywords choose how the fill
// advances across it: along x (straight pipes), ROUND (a quarter arc around the
// sprite's top-left corner, from its left edge to its top edge) or SOURCE (a pool
// in the middle, then along x to the right edge). PARTICLES draws bubbles moving
// along the flow instead of the body. Registering is idempotent.
namespace pg {

inline constexpr const char* kLiquidShader = "Board/Liquid";

void RegisterLiquidShader();

}  // namespace pg
