#pragma once
// ParticlesController: plays the game's bursts (explosions, hit sparks, merge
// sparkles) at world positions, hit and merge sparks in the rarity's colours.
// Not a start-up controller: the one in the scene registers itself when it wakes.
// Still minimal: the bursts asked for are kept; the particle systems come with
// the effects.
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "game/content/rarity.h"

namespace pg {

enum class TypeOfParticleToEmit { BombExplode = 0, OnHit = 1, Merge = 2 };

class ParticlesController final : public ComponentOf<ParticlesController> {
 public:
  struct Played {
    TypeOfParticleToEmit type;
    bool withRarity;
    Rarity rarity;
    int itemIndex;
    Vec3 pos;
    float scaleFactor;
  };

  // The registered controller of the current engine, or null.
  static ParticlesController* instance() {
    return Engine::HasCurrent() ? Engine::Current().singletons().Find<ParticlesController>() : nullptr;
  }

  void Awake() override { Engine::Current().singletons().Set(*this); }

  void PlayAt(TypeOfParticleToEmit type, Vec3 pos, Vec3 /*rotEuler*/, float scaleFactor) {
    played_.push_back({type, false, Rarity::Common, 0, pos, scaleFactor});
  }
  void PlayAtWithRarity(TypeOfParticleToEmit type, Rarity rarity, int itemIndex, Vec3 pos, Vec3 /*rotEuler*/,
                        float scaleFactor) {
    played_.push_back({type, true, rarity, itemIndex, pos, scaleFactor});
  }
  const std::vector<Played>& played() const { return played_; }

 private:
  std::vector<Played> played_;
};

}  // namespace pg
