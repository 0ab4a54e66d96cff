#pragma once
// The game's particle bursts: AddParticles places the particles controller with
// one system per kind of burst (a fiery explosion with flying sparks, hit sparks,
// rising merge sparkles), each sized for a scale of 1.
#include "engine/object/scene.h"

namespace pg {

class ParticlesController;

ParticlesController& AddParticles(Scene& scene, GameObject& parent);

}  // namespace pg
