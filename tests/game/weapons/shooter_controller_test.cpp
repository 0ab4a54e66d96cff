// The shooter controller: weapons registered for a wave act strongest first, only
// in battle, and a weapon put away or destroyed during the frame's loop is skipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/weapons/weapon_fixture.h"

namespace pg {
namespace {

using State = Shooter::State;

// A kind that records when it is asked to aim and to stop, and may run a step of
// the test while it aims.
class RecordingShooter final : public ComponentOf<RecordingShooter, Shooter> {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> whileAiming;
  int stops = 0;

  void LookAtTarget() override {
    log->push_back(gameObject().name());
    if (whileAiming) whileAiming();
  }
  void StopFiring() override {
    ++stops;
    Shooter::StopFiring();
  }
};

class ShooterControllerTest : public test::WeaponFixture {
 protected:
  // A bare weapon of the pebble kind's card with its own damage.
  Weapon& Make(const std::string& name, int damage) {
    GameObject& g = scene.CreateObject(name, shop->buildingSpawnParent.get());
    Weapon& w = g.AddComponent<Weapon>();
    data_.emplace_back(*prefabs->GetWeaponById("Pebble Popper")->object->GetComponent<Weapon>()->WeaponData());
    data_.back().damage = damage;
    data_.back().damagePerLevel = 0;
    w.buildingData = &data_.back();
    g.AddComponent<RecordingShooter>().log = &aimed;
    w.Init();
    return w;
  }
  RecordingShooter& ShooterOf(Weapon& w) { return *w.GetComponent<RecordingShooter>(); }

  std::vector<std::string> aimed;

 private:
  std::deque<WeaponDataSO> data_;
};

TEST_F(ShooterControllerTest, WeaponsActStrongestFirstAndEqualOnesInRegistrationOrder) {
  for (auto [name, damage] : {std::pair{"weak", 3}, {"strong", 9}, {"even A", 5}, {"even B", 5}}) {
    Weapon& w = Make(name, damage);
    w.shooter->currentState = State::Charged;
    shooters->AddShooter(&w);
  }
  shooters->SortShooters();
  for (const Ref<Weapon>& w : shooters->weapons)
    EXPECT_EQ(w->shooter->currentState, State::Charging) << "each starts the wave empty";

  Enter<IBattle>();
  RunFrames();
  EXPECT_EQ(aimed, (std::vector<std::string>{"strong", "even A", "even B", "weak"}));
}

TEST_F(ShooterControllerTest, OutsideTheBattleNoWeaponAims) {
  shooters->AddShooter(&Make("only", 1));
  Enter<IBuildingSetup>();
  RunFrames(3);
  EXPECT_TRUE(aimed.empty());
  Enter<IBattle>();
  RunFrames(2);
  EXPECT_EQ(aimed.size(), 2u);
}

TEST_F(ShooterControllerTest, AWeaponPutAwayOrDestroyedDuringTheLoopIsSkipped) {
  Weapon& first = Make("first", 9);
  Weapon& pooled = Make("pooled", 8);
  Weapon& doomed = Make("doomed", 7);
  Weapon& last = Make("last", 6);
  for (Weapon* w : {&first, &pooled, &doomed, &last}) shooters->AddShooter(w);
  shooters->SortShooters();
  // The strongest weapon's turn puts one weapon away and destroys another, and
  // the destroyed one goes at the end of the frame, after the loop.
  ShooterOf(first).whileAiming = [&] {
    pooled.gameObject().SetActive(false);
    scene.Destroy(doomed.gameObject());
  };
  Enter<IBattle>();
  RunFrames();
  EXPECT_EQ(aimed, (std::vector<std::string>{"first", "last"}));

  ShooterOf(first).whileAiming = nullptr;
  aimed.clear();
  RunFrames();
  EXPECT_EQ(aimed, (std::vector<std::string>{"first", "last"})) << "the dead handle is passed over";
  shooters->StopAllShooters();
  EXPECT_EQ(ShooterOf(first).stops, 1);
  EXPECT_EQ(ShooterOf(last).stops, 1);
}

TEST_F(ShooterControllerTest, TheArmedBoardCountsTheStackTotalsOfFedWeaponsStillThere) {
  Weapon& fed = Make("fed", 1);
  Weapon& stacked = Make("stacked", 1);
  Weapon& dry = Make("dry", 1);
  Weapon& gone = Make("gone", 1);
  stacked.totalStackedWeapons = 4;
  for (Weapon* w : {&fed, &stacked, &gone}) w->shooter->numberOfAttachedPipes = 1;
  for (Weapon* w : {&fed, &stacked, &dry, &gone}) shooters->AddShooter(w);
  scene.DestroyImmediate(gone.gameObject());
  const ArmedBoard& armed = *shooters;
  EXPECT_EQ(armed.FedStackTotal(), 5);
}

}  // namespace
}  // namespace pg
