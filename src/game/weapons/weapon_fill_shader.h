#pragma once
// The charge ring of a weapon: a sprite drawn only over the share "_Fill" (0 to 1)
// of a full turn, clockwise from the top. The shooter writes the charge into
// "_Fill" of its own copy of the material.
namespace pg {

inline constexpr const char* kWeaponFillShader = "Weapons/Fill";

// Adds the shader to the library once; later calls do nothing.
void RegisterWeaponFillShader();

}  // namespace pg
