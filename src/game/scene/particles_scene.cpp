/*
 * Builds the three particle systems for battle effects and lists them in the ParticlesController
 * by the kind of burst that asks for them. AddSystem sets what they share, and each builder then
 * fills in its own look, overriding shape or order where needed. All sizes and speeds are meant
 * for a transform scale of 1, and scaleWithTransform lets one system serve larger or smaller
 * effects.
 */
#include "game/scene/particles_scene.h"

#include "engine/render/particle_system.h"
#include "game/vfx/particles_controller.h"

namespace pg {
namespace {

// The systems stack upwards from here: fire 30, its sparks 31, hit sparks 32 and merge sparkles
// 33.
constexpr int kBurstOrder = 30;  // above the enemies and the shots

ParticleSystem& AddSystem(Scene& scene, GameObject& parent, const char* name) {
  ParticleSystem& ps = scene.CreateObject(name, &parent).AddComponent<ParticleSystem>();
  ps.scaleWithTransform = true;
  ps.shape = ParticleSystem::Shape::Circle;
  ps.sortingOrder = kBurstOrder;
  return ps;
}

// A ball of fire and smoke, sized for a blast radius of 1, with sparks thrown out.
ParticleSystem& AddExplosion(Scene& scene, GameObject& parent) {
  ParticleSystem& fire = AddSystem(scene, parent, "BombExplode");
  fire.sprite = "fx_puff";
  fire.duration = 0.5f;
  // One burst of 24 at the start; the limit of 96 below leaves room for four overlapping
  // explosions.
  fire.bursts = {{0, 24}};
  fire.radius = 0.2f;
  fire.startSpeed = {1.5f, 3.5f};
  fire.startLifetime = {0.35f, 0.6f};
  fire.startSize = {0.7f, 1.3f};
  fire.startRotation = {0, 360};
  fire.startColor = {1, 0.62f, 0.2f, 1};
  fire.endColor = {0.55f, 0.3f, 0.2f, 0};
  // Puffs grow while they fade to alpha 0: one that starts at 1.3 ends at about 2.1.
  fire.endSizeMultiplier = 1.6f;
  fire.drag = 2;
  fire.maxParticles = 96;
  // A child of the fire, so it follows the explosion's position and scale.
  ParticleSystem& sparks = AddSystem(scene, fire.gameObject(), "Sparks");
  sparks.sprite = "fx_spark";
  sparks.duration = 0.5f;
  sparks.bursts = {{0, 16}};
  sparks.radius = 0.2f;
  sparks.startSpeed = {3, 6};
  sparks.startLifetime = {0.3f, 0.5f};
  sparks.startSize = {0.25f, 0.45f};
  sparks.startRotation = {0, 360};
  sparks.startColor = {1, 0.93f, 0.55f, 1};
  sparks.endColor = {1, 0.5f, 0.2f, 0};
  // Unlike the puffs, sparks shrink: 0.45 ends at 0.18.
  sparks.endSizeMultiplier = 0.4f;
  sparks.drag = 3;
  sparks.maxParticles = 64;
  sparks.sortingOrder = kBurstOrder + 1;
  return fire;
}

// A quick star of sparks where a shot lands; its colour is the weapon's rarity.
ParticleSystem& AddHitSparks(Scene& scene, GameObject& parent) {
  ParticleSystem& ps = AddSystem(scene, parent, "OnHit");
  ps.sprite = "fx_spark";
  ps.duration = 0.2f;
  ps.bursts = {{0, 10}};
  ps.radius = 0.1f;
  ps.startSpeed = {2.5f, 5};
  ps.startLifetime = {0.25f, 0.4f};
  ps.startSize = {0.3f, 0.5f};
  ps.startRotation = {0, 360};
  // No startColor is set here, as the colour depends on the rarity; only the fade to alpha 0 is
  // fixed.
  ps.endColor = {1, 1, 1, 0};
  ps.endSizeMultiplier = 0.3f;
  ps.drag = 4;
  // Room for 16 bursts of 10, since many shots can land within one spark's lifetime.
  ps.maxParticles = 160;
  ps.sortingOrder = kBurstOrder + 2;
  return ps;
}

// Sparkles rising around a weapon that was stacked up, in its new rarity's colour.
ParticleSystem& AddMergeSparkles(Scene& scene, GameObject& parent) {
  ParticleSystem& ps = AddSystem(scene, parent, "Merge");
  ps.sprite = "fx_spark";
  ps.duration = 0.3f;
  ps.bursts = {{0, 18}};
  // Replaces the circle from AddSystem, so that the sparkles leave in a cone and not all round.
  ps.shape = ParticleSystem::Shape::Cone;
  ps.coneAngle = 60;
  ps.radius = 0.45f;
  ps.startSpeed = {1.5f, 3};
  ps.startLifetime = {0.45f, 0.8f};
  ps.startSize = {0.2f, 0.4f};
  ps.startRotation = {0, 360};
  ps.endColor = {1, 1, 1, 0};
  ps.gravityModifier = 0.15f;
  ps.drag = 1.5f;
  ps.maxParticles = 72;
  ps.sortingOrder = kBurstOrder + 3;
  return ps;
}

}  // namespace

ParticlesController& AddParticles(Scene& scene, GameObject& parent) {
  GameObject& object = scene.CreateObject("ParticlesController", &parent);
  ParticlesController& controller = object.AddComponent<ParticlesController>();
  // The controller keeps pointers to systems on its own child objects. A new kind of burst needs
  // an entry here as well as a builder.
  controller.particleItems = {{TypeOfParticleToEmit::BombExplode, &AddExplosion(scene, object)},
                              {TypeOfParticleToEmit::OnHit, &AddHitSparks(scene, object)},
                              {TypeOfParticleToEmit::Merge, &AddMergeSparkles(scene, object)}};
  return controller;
}

}  // namespace pg
