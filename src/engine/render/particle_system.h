#pragma once
// ParticleSystem: CPU particles simulated on scaled game time in Update, so
// effects run (and can be counted) headless. Play starts emission (rate over time
// and timed bursts, for duration seconds or looping); Stop ends emission and, when
// asked, removes the living particles; Emit adds particles at once, playing or
// not. Start values are drawn from the engine's Random. Particles live in world
// space and are drawn as sprites tinted by their colour.
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace pg {

struct FloatRange {
  float min = 1, max = 1;
};

class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
 public:
  enum class Shape { Point, Circle, Cone };
  struct Burst {
    float time = 0;
    int count = 10;
  };

  // Main.
  float duration = 1;
  bool looping = false;
  bool playOnAwake = false;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{3, 3};
  FloatRange startSize{0.3f, 0.3f};
  FloatRange startRotation{0, 0};  // degrees
  Color startColor = Color::White();
  float gravityModifier = 0;  // times 9.81 units/s² downwards
  int maxParticles = 500;
  // Emission.
  float rateOverTime = 0;
  std::vector<Burst> bursts;  // in time order
  // Shape: where particles start and which way they fly (up the object's y axis).
  Shape shape = Shape::Circle;
  float radius = 0.1f;
  float coneAngle = 180;  // half-angle of the directions, degrees
  // Over lifetime.
  Color endColor = Color::White().WithAlpha(0);  // multiplies startColor at death
  float endSizeMultiplier = 1;
  float drag = 0;      // fraction of speed lost per second
  std::string sprite;  // empty: plain squares
  // Start size, start speed and shape radius times the object's world x scale, so
  // one authored burst serves every size it is played at.
  bool scaleWithTransform = false;

  void Play();
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  void Draw(RenderContext& context) const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, rotation;
    Color color;
  };
  void Spawn();
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float elapsed_ = 0, emitDebt_ = 0;
  size_t nextBurst_ = 0;
  SpriteRef ref_;
};

}  // namespace pg
