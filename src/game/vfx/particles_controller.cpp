/*
 * Plays bursts by looking up the one system of the requested kind, moving it and restarting it
 * with its child layers. A kind without a live system plays nothing and is not counted.
 */
#include "game/vfx/particles_controller.h"

#include "engine/object/game_object.h"
#include "game/progression/rarity_controller.h"

namespace pg {

ParticleSystem* ParticlesController::SystemFor(TypeOfParticleToEmit type) const {
  for (const ParticleItem& item : particleItems)
    if (item.type == type) return item.ps.TryGet();
  return nullptr;
}

void ParticlesController::PlayAt(TypeOfParticleToEmit type, Vec3 pos, Vec3 rotEuler, float scaleFactor) {
  ParticleSystem* ps = SystemFor(type);
  if (!ps) return;
  Transform& t = ps->transform();
  t.SetPosition(pos);
  t.SetEulerAngles(rotEuler);
  // Sets all three axes, so 1.5 gives one and a half times the unit size, not of the current
  // scale.
  if (scaleFactor != 0) t.SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
  // A burst may be layered from several systems below the played one.
  for (ParticleSystem* layer : ps->gameObject().GetComponentsInChildren<ParticleSystem>()) layer->Play();
  ++playCounts_[static_cast<size_t>(type)];
}

void ParticlesController::PlayAtWithRarity(TypeOfParticleToEmit type, Rarity rarity, int itemIndex, Vec3 pos,
                                           Vec3 rotEuler, float scaleFactor) {
  ParticleSystem* ps = SystemFor(type);
  if (!ps) return;
  if (const RarityController* rarities = RarityController::Instance()) {
    const RarityController::WeaponColors colors = rarities->GetWeaponColor(rarity);
    // Set before PlayAt so the new burst starts in this colour; child layers keep their own.
    ps->startColor = itemIndex == 2 ? colors.inlineColor : itemIndex == 3 ? colors.back : colors.base;
  }
  PlayAt(type, pos, rotEuler, scaleFactor);
}

}  // namespace pg
