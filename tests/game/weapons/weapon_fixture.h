#pragma once
// WeaponFixture: the board's controllers (BoardFixture) with the rarity looks and
// the particle stand-in, a 3 x 3 board whose source feeds nothing on its own, and
// weapon pipes on every side of the middle cell. A test arms a weapon there from a
// shipped template, feeds it by hand from chosen pipes and runs the game flow in
// the state it needs.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/board_fixture.h"
#include "game/content/building_data.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/progression/rarity_controller.h"
#include "game/scene/particles_scene.h"
#include "game/vfx/particles_controller.h"
#include "game/weapons/squisher.h"
#include "game/weapons/weapon.h"

namespace pg::test {

class WeaponFixture : public BoardFixture {
 protected:
  static constexpr int kMiddle = 4;

  void SetUp() override {
    BoardFixture::SetUp();
    GameObject& looks = scene.CreateObject("Looks");
    rarities = &looks.AddComponent<RarityController>();
    rarities->rarities = Content().rarities();
    rarities->Init();
    particles = &AddParticles(scene, looks);
    // Bottom row first; the source's exit leads off the board, so no pipe fills.
    board->InstantiateBoard(&MakeLayout({"SNN", "NNN", "NNN"}, Enums::Location::Left));
    below = &Place<Pipe>("Pipe_Straight_Left-Right_Weapon", 1);
    above = &Place<Pipe>("Pipe_Straight_Left-Right_Weapon", 7);
    left = &Place<Pipe>("Pipe_Straight_Bottom-Top_Weapon", 3);
    right = &Place<Pipe>("Pipe_Straight_Bottom-Top_Weapon", 5);
  }

  // A copy of a shipped weapon standing in the middle cell, with renderers on its
  // fill and colour parts and a particle system on its shot and stack parts
  // where the template has none, set up as the shop sets up an offer.
  Weapon& Arm(std::string_view id = "Pebble Popper") {
    const WeaponTemplate* t = prefabs->GetWeaponById(id);
    EXPECT_NE(t, nullptr) << id;
    GameObject& copy = scene.Instantiate(*t->object, shop->buildingSpawnParent.get());
    auto& w = *copy.GetComponent<Weapon>();
    for (const Ref<GameObject>& g : {w.weaponFillSprite, w.weaponInlineSprite[0], w.weaponBackSprite[0],
                                     w.mergePossibleGlow})
      if (!g->GetComponent<SpriteRenderer>()) g->AddComponent<SpriteRenderer>();
    for (const Ref<GameObject>& g : {w.shootParticle, w.stackParticle})
      if (!g->GetComponent<ParticleSystem>()) g->AddComponent<ParticleSystem>();
    if (GameObject* graphic = PrefabContext(copy).Find("Squisher"); graphic && !graphic->GetComponent<Squisher>())
      graphic->AddComponent<Squisher>();
    w.Init();
    Land(w, kMiddle);
    return w;
  }

  // The shot sounds asked for so far (other sounds, such as landings, left out).
  std::vector<SoundController::Played> ShotSounds() const {
    std::vector<SoundController::Played> shots;
    for (const SoundController::Played& p : sounds->played())
      if (p.name == "sfx_shoot") shots.push_back(p);
    return shots;
  }

  // Feeds the weapon from the first `count` of below, left, above, right.
  void Feed(Weapon& w, int count) {
    std::vector<Pipe*> pipes{below, left, above, right};
    pipes.resize(static_cast<size_t>(count));
    w.UpdateAttachedPipes(count, count ? &pipes : nullptr);
  }

  // Gives the weapon data of its own, same card, so a test can tune it.
  WeaponDataSO& OwnData(Weapon& w) {
    WeaponDataSO& data = ownData_.emplace_back(*w.WeaponData());
    w.buildingData = &data;
    w.shooter->weaponData = &data;
    return data;
  }

  template <class State>
  void Enter() {
    game->gameFlowStateMachine()->SetState<State>();
  }

  float FillOf(const Weapon& w) const { return w.shooter->FillShown(); }

  RarityController* rarities = nullptr;
  ParticlesController* particles = nullptr;
  Pipe* below = nullptr;
  Pipe* above = nullptr;
  Pipe* left = nullptr;
  Pipe* right = nullptr;

 private:
  std::deque<WeaponDataSO> ownData_;
};

}  // namespace pg::test
