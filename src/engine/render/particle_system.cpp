/*
 * Advances living particles, then emits new ones, once per Update, and turns each survivor into a
 * tinted quad in Draw. Bursts, the steady rate and direct Emit calls all end in Spawn, which
 * enforces the particle cap. Stopping ends only emission: Update keeps moving and ageing what is
 * left.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/time/time.h"

namespace pg {
namespace {
// A range with equal ends returns its value without drawing from GameRandom, so fixed settings do
// not advance the random sequence.
float Pick(FloatRange r) { return r.min == r.max ? r.min : GameRandom().Range(r.min, r.max); }
}  // namespace

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Restarts the clock, the bursts and the fractional debt, but keeps particles still alive from an
// earlier run.
void ParticleSystem::Play() {
  playing_ = emitting_ = true;
  elapsed_ = emitDebt_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Transform& t = transform();
  Vec3 origin = t.position();
  const float scale = scaleWithTransform ? std::abs(t.lossyScale().x) : 1.0f;
  Vec2 offset{};
  if (shape != Shape::Point) offset = GameRandom().InsideUnitCircle() * (radius * scale);
  float spread = shape == Shape::Circle ? 180.0f : coneAngle;
  // 90 degrees is straight up: an unrotated cone with coneAngle 30 picks from 60 to 120 degrees.
  float angle = 90.0f + t.eulerAngles().z + GameRandom().Range(-spread, spread);
  Vec2 dir{std::cos(angle * math::kDeg2Rad), std::sin(angle * math::kDeg2Rad)};
  Particle p;
  p.position = Vec2{origin.x, origin.y} + offset;
  p.velocity = dir * (Pick(startSpeed) * scale);
  p.age = 0;
  // The floor keeps age / lifetime in Draw from dividing by zero.
  p.lifetime = std::max(Pick(startLifetime), 1e-3f);
  p.size = Pick(startSize) * scale;
  p.rotation = Pick(startRotation);
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  float dt = GameTime().deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= 9.81f * gravityModifier * dt;
    if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
    p.position += p.velocity * dt;
  }
  // Dead particles go before emission, which frees their places under maxParticles for this
  // frame's spawns.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  elapsed_ += dt;
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_) Emit(bursts[nextBurst_++].count);
  // Fractions carry over between frames: rate 25 with dt 0.1 adds 2.5, so two particles spawn and
  // 0.5 waits.
  emitDebt_ += rateOverTime * dt;
  while (emitDebt_ >= 1) {
    Spawn();
    emitDebt_ -= 1;
  }
  if (elapsed_ >= duration) {
    if (looping) {
      // Keeping the overshoot holds the loop's rhythm: 1.02 s of a 1 s loop restarts at 0.02.
      elapsed_ -= duration;
      nextBurst_ = 0;
    } else {
      emitting_ = false;
      playing_ = false;
    }
  }
}

void ParticleSystem::Draw(RenderContext& context) const {
  if (particles_.empty()) return;
  Begin(context);
  const SpriteFrame& frame = context.FrameOrWhite(ref_.Resolve(sprite, *context.atlas));
  for (const auto& p : particles_) {
    float t = p.age / p.lifetime;
    Color life = Color::Lerp(Color::White(), endColor, t);
    Color c{p.color.r * life.r, p.color.g * life.g, p.color.b * life.b, p.color.a * life.a * context.alpha};
    if (c.a <= 0) continue;
    // With endSizeMultiplier 0.5, a particle halfway through its life has 0.75 of its start size.
    float half = p.size * (1 + (endSizeMultiplier - 1) * t) * 0.5f;
    float cs = std::cos(p.rotation * math::kDeg2Rad) * half,
          sn = std::sin(p.rotation * math::kDeg2Rad) * half;
    Vec2 corners[4] = {p.position + Vec2{-cs + sn, -sn - cs}, p.position + Vec2{cs + sn, sn - cs},
                       p.position + Vec2{cs - sn, sn + cs}, p.position + Vec2{-cs - sn, -sn + cs}};
    context.list->AddQuad(corners, frame, c);
  }
}

}  // namespace pg
