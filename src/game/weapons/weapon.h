#pragma once
// Weapon: the board piece of a weapon. Stacks onto an equal weapon (same kind,
// same total), which raises its rarity look and multiplies its damage, hands the
// liquid feed to its Shooter, and removes itself after a landing that merged it
// into another weapon. Member names are the template's field names.
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/building.h"
#include "game/content/rarity.h"
#include "game/weapons/shooter.h"

namespace pg {

class Pipe;
struct WeaponDataSO;

class Weapon final : public ComponentOf<Weapon, Building> {
 public:
  // Stack heights run 0 to this; a full stack takes no further merge.
  static constexpr int kMaxStackHeight = 4;

  Rarity rarity = Rarity::Common;  // shown, from the stack height
  int level = 0;                   // card level at set-up; the damage reads the card itself
  int stackedWeapons = 0;
  int totalStackedWeapons = 0;
  float yStackIncrease = 0.15f;
  Ref<Shooter> shooter;
  // The number of feeding pipes followed by "x" when there are two or more, for
  // speedBoosterText to show.
  std::string speedBoosterCaption;
  bool mergeGlowShown = false;

  // Authored parts.
  std::vector<Ref<SpriteRenderer>> weaponBaseSprite;
  std::vector<Ref<GameObject>> weaponInlineSprite;
  std::vector<Ref<GameObject>> weaponBackSprite;
  Ref<GameObject> weaponFillSprite;
  Ref<GameObject> speedBoosterText;
  Ref<GameObject> weaponHolder;
  Ref<SpriteRenderer> mainLayer;
  std::vector<Ref<GameObject>> layers;
  Ref<GameObject> stackParticle;
  Ref<GameObject> mergePossibleGlow;
  Ref<GameObject> mergeSmokeParticle;
  Ref<GameObject> shootParticle;

  const WeaponDataSO* WeaponData() const;

  void Init() override;
  Building* OnDragStart() override;
  void OnDragEnd() override;
  void OnDestinationReached() override;

  // One shot: (damage + card level x damage per level) x stack total, the card
  // read at every call so an upgrade counts at once.
  int GetDamage() const;
  float GetDamagePerSecond() const;
  void UpdateWeaponLevel(int newLevel) { level = newLevel; }
  // The punch of the graphic; nothing in the game flow calls it.
  void MergeScaleAnimation();

  void AddStackedWeapon(int otherStackedWeapons);
  void UpdateAttachedPipes(int numberOfPipes, const std::vector<Pipe*>* attachedPipes);
  void EnableStackAnimation(bool enable);

  bool IsStackable() const override { return true; }
  bool AcceptsOnStack(const Building& incoming) const override;
  bool TakeOnStack(Building& incoming) override;
  int StackHeight() const override { return stackedWeapons; }
  int StackedCount() const override { return totalStackedWeapons; }
  void ShowStackHint(bool shown) override { EnableStackAnimation(shown); }
  void OnFeedChanged(const std::vector<Pipe*>& filled) override {
    UpdateAttachedPipes(static_cast<int>(filled.size()), filled.empty() ? nullptr : &filled);
  }
  bool IsFed() const override;

 private:
  void SetWeaponStack(int stackCount);
  void UpdateColors(int stackLevel);
};

// Weapons of the same kind have shooters of the same concrete class.
bool HaveSameShooterKind(const Weapon& a, const Weapon& b);
// Whether `incoming` may merge onto `occupant`: same kind, same total, room on the stack.
bool CanStackOnto(const Weapon& occupant, const Weapon& incoming);

}  // namespace pg
