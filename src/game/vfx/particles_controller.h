#pragma once
// ParticlesController: plays the game's bursts (explosions, hit sparks, merge
// sparkles) at world positions, hit and merge sparks in the rarity's colours.
// One particle system per kind: a new burst of a kind moves and replays that
// system, so the particles of a battle stay within the systems' caps however many
// bursts are asked for. Particles already flying keep their place and colour.
// Not a start-up controller: the one in the scene registers itself when it wakes.
#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/render/particle_system.h"
#include "game/content/rarity.h"

namespace pg {

enum class TypeOfParticleToEmit { BombExplode = 0, OnHit = 1, Merge = 2 };

class ParticlesController final : public ComponentOf<ParticlesController> {
 public:
  struct ParticleItem {
    TypeOfParticleToEmit type = TypeOfParticleToEmit::BombExplode;
    Ref<ParticleSystem> ps;
  };

  // Scene values; the first item of a kind is the one played.
  std::vector<ParticleItem> particleItems;

  // The registered controller of the current engine, or null.
  static ParticlesController* instance() {
    return Engine::HasCurrent() ? Engine::Current().singletons().Find<ParticlesController>() : nullptr;
  }

  void Awake() override { Engine::Current().singletons().Set(*this); }

  // Moves the kind's system to `pos`, turns it to `rotEuler` (degrees) and plays it;
  // a scale factor of 0 keeps the scale of the last burst.
  void PlayAt(TypeOfParticleToEmit type, Vec3 pos, Vec3 rotEuler, float scaleFactor);
  // As PlayAt, in one colour of the rarity: item 2 the inline colour, 3 the back
  // colour, any other the base colour.
  void PlayAtWithRarity(TypeOfParticleToEmit type, Rarity rarity, int itemIndex, Vec3 pos, Vec3 rotEuler,
                        float scaleFactor);

  // The system that plays the kind, or null.
  ParticleSystem* SystemFor(TypeOfParticleToEmit type) const;
  // Bursts of the kind played so far.
  int PlayCount(TypeOfParticleToEmit type) const { return playCounts_[static_cast<size_t>(type)]; }

 private:
  Transient<std::array<int, 3>> playCounts_{};
};

}  // namespace pg
