/*
 * Joins a weapon's stack, its look and its Shooter. Init resets the stack and hands the shooter
 * its data, fill renderer and particles. A drag cuts the pipe feed and asks the board for its
 * stack animations; the landing places the weapon through the board, and if another stackable
 * building then holds the cell, this one is destroyed. The weapon that stays grows through
 * TakeOnStack and AddStackedWeapon: stackedWeapons sets the height and rarity, totalStackedWeapons
 * multiplies the damage. Feed changes pass through UpdateAttachedPipes to the shooter.
 */
#include "game/weapons/weapon.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/object/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/content/building_data.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/progression/card_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/vfx/particles_controller.h"

namespace pg {

bool HaveSameShooterKind(const Weapon& a, const Weapon& b) {
  const Shooter* sa = a.shooter.get();
  const Shooter* sb = b.shooter.get();
  // Two weapons without a shooter count as the same kind; one with and one without do not.
  if (!sa || !sb) return sa == sb;
  return typeid(*sa) == typeid(*sb);
}

bool CanStackOnto(const Weapon& occupant, const Weapon& incoming) {
  // Equal totals make each merge double the total: 1 and 1 give 2 at height 1, 2 and 2 give 4 at
  // height 2, up to 16 at height 4.
  return occupant.stackedWeapons < Weapon::kMaxStackHeight && HaveSameShooterKind(occupant, incoming) &&
         occupant.totalStackedWeapons == incoming.totalStackedWeapons;
}

bool Weapon::AcceptsOnStack(const Building& incoming) const {
  const auto* other = dynamic_cast<const Weapon*>(&incoming);
  return other && CanStackOnto(*this, *other);
}

bool Weapon::TakeOnStack(Building& incoming) {
  // Read before the add, which raises stackedWeapons: a merge at height 3 returns true although
  // the stack is then full.
  const bool room = stackedWeapons < kMaxStackHeight;
  if (const auto* other = dynamic_cast<const Weapon*>(&incoming)) AddStackedWeapon(other->totalStackedWeapons);
  return room;
}

bool Weapon::IsFed() const {
  const Shooter* s = shooter.get();
  return s && s->numberOfAttachedPipes > 0;
}

const WeaponDataSO* Weapon::WeaponData() const { return dynamic_cast<const WeaponDataSO*>(buildingData); }

namespace {

// The card of the weapon's data id; every weapon has one (the card list is built
// from the weapon data).
const CardData* CardOf(const WeaponDataSO* data) {
  CardController* cards = CardController::Instance();
  return data && cards ? cards->GetWeaponCardData(data->id) : nullptr;
}

void Tint(GameObject* object, Color color) {
  if (SpriteRenderer* sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr) sprite->color = color;
}

}  // namespace

void Weapon::Init() {
  Building::Init();
  totalStackedWeapons = 1;
  stackedWeapons = 0;
  const CardData* card = CardOf(WeaponData());
  level = card ? card->level : 0;
  // Also sets the rarity and colours for height 0, so it must follow the reset of the counters.
  SetWeaponStack(0);
  shooter = GetComponent<Shooter>();
  if (Shooter* s = shooter.get()) {
    GameObject* fill = weaponFillSprite.TryGet();
    GameObject* particle = shootParticle.TryGet();
    s->Init(WeaponData(), fill ? fill->GetComponent<Renderer>() : nullptr, this,
            particle ? particle->GetComponent<ParticleSystem>() : nullptr);
  }
}

int Weapon::GetDamage() const {
  const WeaponDataSO* data = WeaponData();
  if (!data) return 0;
  const CardData* card = CardOf(data);
  // Reads the card's level, not the level field, which may be older. A base result of 10 with a
  // stack total of 4 gives 40.
  return data->GetDamage(card ? card->level : 0) * totalStackedWeapons;
}

float Weapon::GetDamagePerSecond() const {
  const Shooter* s = shooter.TryGet();
  return (s ? s->GetAttackSpeed() : 0) * static_cast<float>(GetDamage());
}

void Weapon::SetWeaponStack(int stackCount) {
  if (SpriteRenderer* top = mainLayer.TryGet())
    top->transform().SetLocalPosition({0, yStackIncrease * static_cast<float>(stackCount), 0});
  // A count of 2 shows layers 0 and 1 and hides the rest, while the top graphic sits at 2 x 0.15 =
  // 0.3 with the default step.
  for (size_t i = 0; i < layers.size(); ++i)
    if (GameObject* layer = layers[i].TryGet()) layer->SetActive(static_cast<int>(i) < stackCount);
  UpdateColors(stackCount);
}

void Weapon::UpdateColors(int stackLevel) {
  RarityController* rarities = RarityController::Instance();
  if (!rarities) return;
  // Kept in the field because the merge particles and the next-rarity glow read it later; without
  // a controller the old rarity stays.
  rarity = rarities->GetRarityByOrderIndex(stackLevel);
  const RarityController::WeaponColors colors = rarities->GetWeaponColor(rarity);
  for (const Ref<SpriteRenderer>& s : weaponBaseSprite)
    if (SpriteRenderer* sprite = s.TryGet()) sprite->color = colors.base;
  for (const Ref<GameObject>& g : weaponInlineSprite) Tint(g.TryGet(), colors.inlineColor);
  for (const Ref<GameObject>& g : weaponBackSprite) Tint(g.TryGet(), colors.back);
}

void Weapon::MergeScaleAnimation() {
  if (GameObject* holder = weaponHolder.TryGet())
    tween::PunchScale(holder->transform(), {0.5f, 0.5f, 0.5f}, 0.25f, 1, 0.1f);
}

Building* Weapon::OnDragStart() {
  // When the base refuses the drag, the feed and the board stay untouched.
  if (!Building::OnDragStart()) return nullptr;
  if (Shooter* s = shooter.get()) {
    s->SetNumberOfAttachedPipes(0, nullptr);
    s->SwitchIdleState();
  }
  if (BoardController* board = BoardController::Instance()) {
    board->EnableStackAnimationForAllStackableWeapons(this);
    board->InvokeBuildingInteractionAftermath();
  }
  return this;
}

void Weapon::OnDragEnd() {
  BoardController* board = BoardController::Instance();
  if (!hoverIsAvailable && board) {
    BoardCellData* last = board->GetCellData(hoverCellIndexCommitTracking);
    // The sound and warning come only when the refused cell holds a stackable building; over an
    // empty cell this step stays quiet.
    if (pg::Building* other = last ? last->Building() : nullptr; other && other->IsStackable()) {
      if (SoundController* sound = SoundController::Instance()) sound->PlaySound("sfx_cantMerge");
      if (BuildingShopController* shop = BuildingShopController::Instance())
        if (BuildingSetupPanel* panel = shop->buildingSetupPanel.get())
          panel->ShowStackWarning(other->transform().position());
    }
  }
  Building::OnDragEnd();
  // The cell is looked up after the base handler has run, and the charge is reset only if it is a
  // weapon cell.
  if (board)
    if (BoardCellData* cell = board->GetCellData(cellIndex); cell && cell->cellType == BoardCellType::Weapon)
      if (Shooter* s = shooter.get()) s->ResetCharge();
  if (Shooter* s = shooter.get()) s->NotifyPistonBottomCheck();
}

void Weapon::OnDestinationReached() {
  BoardController* board = BoardController::Instance();
  if (board) {
    board->EnableStackAnimationForAllStackableWeapons(nullptr);
    if (cellIndex != -1) {
      // Remembers the landing cell for the merge check at the end of this method; with cellIndex
      // at -1 the earlier value stands.
      cachedCellIndex = cellIndex;
      board->OnBuildingPlaced(this, cellIndex);
      board->UpdateAllWeaponPipes();
    }
    board->InvokeBuildingInteractionAftermath();
  }
  Building::OnDestinationReached();
  if (!board) return;
  // Merged into the weapon that stays on the cell: this one goes.
  BoardCellData* cell = board->GetCellData(cachedCellIndex);
  pg::Building* occupant = cell ? cell->Building() : nullptr;
  // An occupant equal to this is a plain landing, so the weapon stays.
  if (occupant && occupant != this && occupant->IsStackable())
    gameObject().scene()->Destroy(gameObject());
}

void Weapon::AddStackedWeapon(int otherStackedWeapons) {
  // Both counters change before SetWeaponStack, which refreshes the rarity that the merge
  // particles below use. Height 1 and total 2 taking a weapon of total 2 become height 2 and total
  // 4.
  stackedWeapons += 1;
  totalStackedWeapons += otherStackedWeapons;
  SetWeaponStack(stackedWeapons);
  // Re-activated so its effect replays.
  if (GameObject* smoke = mergeSmokeParticle.TryGet()) {
    smoke->SetActive(false);
    smoke->SetActive(true);
  }
  if (Shooter* s = shooter.get()) s->NotifyPistonBottomCheck();
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound("sfx_merge");
  Vibrations::VibrateVictory();
  if (ParticlesController* particles = ParticlesController::instance())
    particles->PlayAtWithRarity(TypeOfParticleToEmit::Merge, rarity, 2, transform().position(), {}, 0);
}

void Weapon::UpdateAttachedPipes(int numberOfPipes, const std::vector<Pipe*>* attachedPipes) {
  // One pipe or none leaves the caption empty; three give "3x".
  speedBoosterCaption = numberOfPipes > 1 ? fmt::format("{0}x", numberOfPipes) : "";
  if (GameObject* text = speedBoosterText.TryGet())
    if (auto* label = text->GetComponent<TextRenderer>()) label->text = speedBoosterCaption;
  Shooter* s = shooter.get();
  if (!s) return;
  s->SetNumberOfAttachedPipes(numberOfPipes, attachedPipes);
  // Asks the shooter for its count after handing over the pipes, and goes idle only when that is
  // zero.
  if (s->GetNumberOfAttachedPipes() == 0) s->SwitchIdleState();
  s->NotifyPistonBottomCheck();
}

void Weapon::EnableStackAnimation(bool enable) {
  mergeGlowShown = enable;
  GameObject* particleObject = stackParticle.TryGet();
  ParticleSystem* particle = particleObject ? particleObject->GetComponent<ParticleSystem>() : nullptr;
  GameObject* glow = mergePossibleGlow.TryGet();
  if (!enable) {
    if (particle) particle->Stop();
    if (glow) glow->SetActive(false);
    return;
  }
  // The look the merge would give: the inline colour of the next rarity.
  Color color = Color::White();
  if (RarityController* rarities = RarityController::Instance())
    color = rarities->GetWeaponColor(RarityController::GetNextRarity(rarity)).inlineColor;
  if (particle) {
    particle->startColor = color;
    particle->Play();
  }
  if (glow) {
    // The glow takes the colour at a fifth of full opacity, set before it is activated so it never
    // appears in an old tint; the particles use the colour unchanged.
    Tint(glow, color.WithAlpha(0.2f));
    glow->SetActive(true);
  }
}

}  // namespace pg
