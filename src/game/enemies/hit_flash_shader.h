#pragma once
// The hit-flash shader "Sprites/HitFlash": draws a sprite as the default shader
// does, blended toward white by the material float "_Fill" (0 normal colours, 1
// full flash). Each enemy's sprites share one material of it. Registering is
// idempotent.
namespace pg {

void RegisterHitFlashShader();

}  // namespace pg
