// Each shooter kind fires its projectile at real enemies on a scripted battle:
// flight, hit, damage, the kind's own rules, and the faults of each kind.
#include <algorithm>
#include <string>

#include "engine/tween/transform_tweens.h"
#include "projectile_fixture.h"

namespace pg::test {
namespace {

// Tests here share one pattern: place enemies, add a shooter of one kind, launch through FireAt,
// step frames, then read hit points, the pool's live count and the bookings. Tests that watch a
// shot in flight take its pointer from Live just after the launch, while the pool still lists it.
// Table tests run their cases in one scene with one pool, so they clean up or count from a
// baseline between cases. Where single shots are too many or too brief to follow, the played
// sounds are counted instead.
class ProjectileKindsTest : public ProjectileFixture {
 public:
  // Counts over the whole list the sound controller holds, so a test that fires in several rounds
  // takes a count first and subtracts it.
  int SoundsNamed(const std::string& name) const {
    const auto& played = SoundController::Instance()->played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](auto& p) { return p.name == name; }));
  }
};

TEST_F(ProjectileKindsTest, EverySingleShotKindHitsItsTargetForExactlyItsDamage) {
  struct Case {
    const char* name;
    // A plain function pointer, so the cases capture nothing and reach the scene through the
    // fixture reference.
    void (*fire)(ProjectileFixture&, Enemy&);
    bool booksDamage;  // an area shot only registers on its target
  };
  const Case cases[] = {
      {"bomb", [](ProjectileFixture& f, Enemy& e) { f.FireAt(f.AddShooter<BombCannonShooter>({0, 0}, 13), e); }, false},
      {"dagger", [](ProjectileFixture& f, Enemy& e) { f.FireAt(f.AddShooter<DaggerShooter>({0, 0}, 13), e); }, true},
      {"pebble",
       [](ProjectileFixture& f, Enemy& e) { f.FireAt(f.AddShooter<PebblePistolShooter>({0, 0}, 13), e); }, true},
      {"rocket", [](ProjectileFixture& f, Enemy& e) { f.FireAt(f.AddShooter<ShoveShooter>({0, 0}, 13), e); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Off the weapon's vertical axis, so a shot that flew straight up without aiming would miss.
    Enemy& e = AddEnemy({1, 6});
    c.fire(*this, e);
    // Checked before any frame runs: the launch happens inside the fire call itself.
    EXPECT_EQ(pool->liveCount(), 1u);
    RunUntilPoolFull();
    EXPECT_EQ(Hp(e), 100 - 13);
    // A booked shot lowers the future hit points at launch and the current ones at the hit, so
    // both end at 87. The bomb lowers only the current ones, which leaves 100 against 87, and
    // NoBookingLeft accepts that because only a future value below the current one counts as a
    // booking.
    EXPECT_EQ(e.health()->futureHP, c.booksDamage ? Hp(e) : 100);
    EXPECT_EQ(pool->liveCount(), 0u);
    EXPECT_TRUE(NoBookingLeft());
    // The next case fires along the same line, so this enemy must be gone at once and not at the
    // end of a frame.
    scene.DestroyImmediate(e.gameObject());
    enemies.clear();
  }
}

TEST_F(ProjectileKindsTest, ABombLandsAfterItsFlightAndHitsEveryEnemyInItsBlastOnce) {
  // Measured from the target's centre, the nearest edges of the two close enemies are 0.8 away
  // (1.2 less the 0.4 half width), and that of the far one is 2.1 away.
  Enemy& target = AddEnemy({0, 8});
  Enemy& near1 = AddEnemy({1.2f, 8});
  Enemy& near2 = AddEnemy({0, 6.8f});
  Enemy& far = AddEnemy({2.5f, 8});
  auto& cannon = AddShooter<BombCannonShooter>({0, 0}, 20);
  FireAt(cannon, target);
  RunFrames(55);  // 8 units at 8 a second: not down yet
  EXPECT_EQ(Hp(target), 100);
  RunFrames(10);
  for (Enemy* e : {&target, &near1, &near2}) EXPECT_EQ(Hp(*e), 80);
  EXPECT_EQ(Hp(far), 100);
  // The bomb may stay out after it goes off; running until it is back gives it the chance to hit a
  // second time.
  RunUntilPoolFull();
  for (Enemy* e : {&target, &near1, &near2}) EXPECT_EQ(Hp(*e), 80) << "hit once only";
  EXPECT_EQ(particles->PlayCount(TypeOfParticleToEmit::BombExplode), 1);  // one explosion
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileKindsTest, AReusedBombKeepsNoSpinAndLandsAtOnceWhenTheBattleEnds) {
  auto& cannon = AddShooter<BombCannonShooter>({0, 0}, 5);
  // Kill ends the tweens as it counts them, so a spin found in one round is not counted again in
  // the next.
  auto spinsLeftOn = [](BombCannonProjectile& bomb) { return tween::Kill(bomb.gfx->transform()); };
  // The pool starts with two bombs, so three launches, each after the last bomb is back, go
  // through at least one bomb twice. The enemies of earlier rounds stay on the same spot and are
  // hit again, so the first ends at 85; each round therefore checks only its own new enemy.
  for (int round = 0; round < 3; ++round) {
    Enemy& e = AddEnemy({0, 4});
    FireAt(cannon, e);
    // Taken before the run, because the live list drops the shot once it is back. The object
    // itself stays in the pool, so the pointer can still be read afterwards.
    auto* bomb = Live<BombCannonProjectile>();
    RunUntilPoolFull();
    EXPECT_EQ(spinsLeftOn(*bomb), 0) << "round " << round;
    EXPECT_EQ(Hp(e), 95);
  }
  Enemy& e = AddEnemy({0, 8});
  FireAt(cannon, e);
  auto* bomb = Live<BombCannonProjectile>();
  RunFrames(10);
  EnterState<IBuildingSetup>();
  // Time for the bomb to notice the change of state and come down.
  RunFrames(2);
  EXPECT_FALSE(bomb->isMoving);
  EXPECT_FALSE(bomb->isRotating);
  EXPECT_EQ(Hp(e), 100);  // landed short, where it was
  RunUntilPoolFull();
  EXPECT_EQ(spinsLeftOn(*bomb), 0);
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileKindsTest, ABoomerangHitsOnTheWayOutAndBackThenGoesHome) {
  // Aimed straight up, it curves out on the left and comes back on the right.
  Enemy& onTheWayOut = AddEnemy({-1.45f, 4.5f});
  Enemy& onTheWayBack = AddEnemy({2.45f, 4.7f});
  Enemy& target = AddEnemy({0, 8});
  auto& gun = AddShooter<BoomerangGun>({0, 0}, 9);
  FireAt(gun, target);
  auto* boomerang = Live<BoomerangProjectile>();
  ASSERT_NE(boomerang, nullptr);
  // Below zero means not read yet, so the sum is stored just once, on the first frame that shows
  // the shot returning.
  int outboundHp = -1;
  // Stepped by hand, not with RunUntilPoolFull, since the turn has to be caught on its own frame.
  // The cap of 600 keeps a shot that never ends from hanging the test.
  for (int i = 0; i < 600 && pool->liveCount() > 0; ++i) {
    RunFrames();
    if (boomerang->isReturning && outboundHp < 0) outboundHp = Hp(onTheWayOut) + Hp(onTheWayBack);
  }
  EXPECT_EQ(outboundHp, 91 + 100);  // the first hit on the way out, the second not yet
  EXPECT_EQ(pool->liveCount(), 0u);
  EXPECT_EQ(Vec2::Distance(boomerang->transform().position().xy(), {0, 0}) <= boomerang->snapRange, true);
  // A damage of 9 leaves 91, so each enemy was hit once over both legs together.
  for (Enemy* e : {&onTheWayOut, &onTheWayBack, &target}) EXPECT_EQ(Hp(*e), 91);
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileKindsTest, ABoomerangCurvesToTheSideOfItsTarget) {
  Enemy& right = AddEnemy({3, 8});
  auto& gun = AddShooter<BoomerangGun>({0, 0});
  FireAt(gun, right);
  auto* boomerang = Live<BoomerangProjectile>();
  RunFrames(2);
  // The target is at x = 3 and the gun at x = 0, so -1 is the side for a target on the right.
  EXPECT_EQ(boomerang->side, -1);
}

TEST_F(ProjectileKindsTest, ABoomerangThatCannotGetHomeStillEnds) {
  struct Case {
    const char* name;
    void (*spoil)(ProjectileFixture&, BoomerangGun&, BoomerangProjectile&);
  };
  const Case cases[] = {
      {"its weapon is destroyed on the way out",
       [](ProjectileFixture& f, BoomerangGun& gun, BoomerangProjectile&) { f.scene.Destroy(gun.gameObject()); }},
      {"it can reach neither its target nor its weapon",  // it would circle them for ever
       [](ProjectileFixture&, BoomerangGun&, BoomerangProjectile& b) { b.snapRange = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enemy& target = AddEnemy({0, 8});
    auto& gun = AddShooter<BoomerangGun>({0, 0});
    FireAt(gun, target);
    auto* boomerang = Live<BoomerangProjectile>();
    // Far enough for the shot to be under way, but still on its way out when the case interferes.
    RunFrames(5);
    c.spoil(*this, gun, *boomerang);
    RunUntilPoolFull(20);
    EXPECT_EQ(pool->liveCount(), 0u);
    EXPECT_TRUE(NoBookingLeft());
    // Pooled shots are used again, so the range changed by the case is put back instead of staying
    // on the object for a later launch.
    boomerang->snapRange = 0.3f;
    scene.DestroyImmediate(target.gameObject());
  }
}

TEST_F(ProjectileKindsTest, ADaggerRicochetsToAtMostTwoMoreEnemiesItHasNotTargeted) {
  // Spawned through the waves, because a ricochet finds only enemies the wave controller knows.
  // Neighbours stand evenly, 1.5 across and 0.5 up, so the fourth is as close to the third as the
  // second is to the first: the limit on ricochets spares it, not the distance.
  std::vector<Enemy*> field = AddWaveEnemies({{0, 6}, {1.5f, 6.5f}, {3, 7}, {4.5f, 7.5f}});
  auto& shooter = AddShooter<DaggerShooter>({0, 0}, 11);
  FireAt(shooter, *field[0]);
  RunUntilPoolFull();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Hp(*field[i]), 89) << "enemy " << i;
  EXPECT_EQ(Hp(*field[3]), 100);
  EXPECT_EQ(SoundsNamed("sfx_dagger"), 1 + 2);  // the throw and two ricochets
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileKindsTest, ADaggerWithNobodyLeftToRicochetToEndsAfterItsHit) {
  Enemy& only = AddEnemy({0, 6});
  auto& shooter = AddShooter<DaggerShooter>({0, 0}, 11);
  FireAt(shooter, only);
  RunUntilPoolFull();
  EXPECT_EQ(Hp(only), 89);
  EXPECT_EQ(SoundsNamed("sfx_dagger"), 1);
}

TEST_F(ProjectileKindsTest, AShoveRocketHomesOnItsTargetAndKnocksItBack) {
  Enemy& target = AddEnemy({4, 6});
  auto& shooter = AddShooter<ShoveShooter>({0, 0}, 12);
  FireAt(shooter, target);
  const Vec2 before = target.transform().position().xy();
  RunUntilPoolFull();
  EXPECT_EQ(Hp(target), 88);
  // The push moves the target over the frames after the hit, so the distance is measured only
  // after some have run.
  RunFrames(30);
  EXPECT_GT(Vec2::Distance(target.transform().position().xy(), before), 0.2f);  // pushed
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileKindsTest, TargetsGoneMidFlight) {
  // A dagger ends at once; a rocket flies on and hits whoever it meets; a
  // boomerang flies on to the wall and turns home.
  GameObject& wall = scene.CreateObject("wall");
  wall.SetTag("ProjectileWall");
  wall.transform().SetPosition({0, 12});
  // Spans x from -20 to 20 with its lower edge at y = 11.5: behind every enemy here, and wide
  // enough that a curving boomerang does not pass beside it.
  wall.AddComponent<BoxCollider2D>().SetSize({40, 1});
  {
    Enemy& t = AddEnemy({0, 6});
    FireAt(AddShooter<DaggerShooter>({0, 0}), t);
    RunFrames(5);
    // Removed on the spot, so the dagger finds its target gone on the very next frame.
    scene.DestroyImmediate(t.gameObject());
    RunFrames(2);
    EXPECT_EQ(pool->liveCount(), 0u) << "dagger";
  }
  {
    Enemy& t = AddEnemy({0, 6});
    Enemy& behind = AddEnemy({0, 9});
    FireAt(AddShooter<ShoveShooter>({0, 0}, 7), t);
    RunFrames(20);
    scene.DestroyImmediate(t.gameObject());
    RunUntilPoolFull();
    EXPECT_EQ(Hp(behind), 93) << "rocket";
  }
  {
    Enemy& t = AddEnemy({0, 6});
    auto& gun = AddShooter<BoomerangGun>({0, 0});
    FireAt(gun, t);
    auto* boomerang = Live<BoomerangProjectile>();
    RunFrames(10);
    scene.DestroyImmediate(t.gameObject());
    bool turned = false;
    for (int i = 0; i < 600 && pool->liveCount() > 0; ++i) {
      RunFrames();
      // Latched, so a later change of the flag cannot hide that the shot turned.
      turned = turned || boomerang->isReturning;
    }
    EXPECT_TRUE(turned) << "boomerang";
    EXPECT_EQ(pool->liveCount(), 0u) << "boomerang";
  }
  EXPECT_TRUE(NoBookingLeft());
}

TEST_F(ProjectileKindsTest, AStormBurstFires180SmallShotsAndBooksNothing) {
  Enemy& e = AddEnemy({0, 20});  // out of the arc's reach: the burst ignores it
  auto& storm = AddShooter<StormSpitterr>({0, 0}, 3);
  FireAt(storm, e);
  EXPECT_EQ(storm.currentState, Shooter::State::Firing);
  // The limit of 720 frames leaves up to four frames for each of the 180 shots. The booking is
  // checked on every frame, since one that was made and given back during the burst would not show
  // at the end.
  for (int i = 0; i < 60 * 12 && storm.IsBursting(); ++i) {
    RunFrames();
    EXPECT_TRUE(e.reservedProjectiles.empty());
    EXPECT_EQ(e.health()->futureHP, 100);
  }
  EXPECT_FALSE(storm.IsBursting());
  // One sound goes with each shot, so the sounds give the total; the live count shows only those
  // in the air at that moment.
  EXPECT_EQ(SoundsNamed("sfx_stormSpitter"), 180);
  EXPECT_EQ(storm.currentState, Shooter::State::Charging);
  RunUntilPoolFull();
  EXPECT_EQ(pool->liveCount(), 0u);
}

TEST_F(ProjectileKindsTest, AStormBurstStopsWithTheBattle) {
  struct Case {
    const char* name;
    void (*stop)(ProjectileKindsTest&, StormSpitterr&);
  };
  const Case cases[] = {
      {"stopped", [](ProjectileKindsTest&, StormSpitterr& s) { s.StopFiring(); }},
      {"battle lost", [](ProjectileKindsTest& t, StormSpitterr&) { t.EnterState<IGameOver>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lost battle leaves the flow in game over, so each case enters the battle itself and does
    // not depend on the order of the table.
    EnterState<IBattle>();
    Enemy& e = AddEnemy({0, 20});
    auto& storm = AddShooter<StormSpitterr>({0, 0});
    const int before = SoundsNamed("sfx_stormSpitter");
    FireAt(storm, e);
    RunFrames(30);
    c.stop(*this, storm);
    RunFrames(2);
    // The number of shots at the stop: above zero the burst had begun, below 180 it was cut short.
    // It must be the same 120 frames later.
    const int fired = SoundsNamed("sfx_stormSpitter") - before;
    EXPECT_GT(fired, 0);
    EXPECT_LT(fired, 180);
    RunFrames(120);
    EXPECT_EQ(SoundsNamed("sfx_stormSpitter") - before, fired);
    EXPECT_FALSE(storm.IsBursting());
    EXPECT_EQ(storm.currentState, Shooter::State::Charging);
  }
}

// Many shots of every kind at a crowd: afterwards every projectile is back in its
// pool and no living enemy keeps a booking.
TEST_F(ProjectileKindsTest, AfterManyShotsEveryProjectileIsBackAndNoBookingIsLeft) {
  std::vector<Vec2> crowd;
  // Twelve enemies with x from -5.5 to 5.5 and y cycling from 5 to 8; the one with i = 5 stands at
  // (-0.5, 6).
  for (int i = 0; i < 12; ++i) crowd.push_back({-5.5f + static_cast<float>(i), 5.0f + static_cast<float>(i % 4)});
  // With 60 hit points an enemy dies at the ninth hit of 7, so over the volleys enemies can die
  // while other shots are still booked on them.
  AddWaveEnemies(crowd, 60);  // known to the waves: the daggers ricochet among them
  auto& bomb = AddShooter<BombCannonShooter>({-3, 0}, 7);
  auto& boomerang = AddShooter<BoomerangGun>({-1, 0}, 7);
  auto& dagger = AddShooter<DaggerShooter>({1, 0}, 7);
  auto& pebble = AddShooter<PebblePistolShooter>({2, 0}, 7);
  auto& rocket = AddShooter<ShoveShooter>({3, 0}, 7);
  auto& storm = AddShooter<StormSpitterr>({0, -1}, 2);
  for (int volley = 0; volley < 40; ++volley) {
    // Starts at index volley + k, wraps round, and takes the first living enemy; in volley 14, k =
    // 3 begins at 17 % 12 = 5. Different values of k spread the kinds over the crowd, and null
    // comes back once all are dead, which skips the shot.
    auto pick = [&](int k) -> Enemy* {
      for (size_t j = 0; j < enemies.size(); ++j) {
        Enemy* e = enemies[(static_cast<size_t>(volley + k) + j) % enemies.size()].TryGet();
        if (e && !e->dead) return e;
      }
      return nullptr;
    };
    if (Enemy* e = pick(0)) FireAt(bomb, *e);
    if (Enemy* e = pick(1)) FireAt(boomerang, *e);
    if (Enemy* e = pick(2)) FireAt(dagger, *e);
    if (Enemy* e = pick(3)) FireAt(pebble, *e);
    if (Enemy* e = pick(4)) FireAt(rocket, *e);
    if (volley % 10 == 0)
      if (Enemy* e = pick(5)) FireAt(storm, *e);
    // The state changes after the volley is fired and before its frames run, so volley 30 is
    // launched in battle and flies in setup, while volleys 31 and 32 are launched in setup.
    if (volley == 30) EnterState<IBuildingSetup>();  // a wave ends with shots in flight
    if (volley == 32) EnterState<IBattle>();
    RunFrames(20);
  }
  RunUntilPoolFull(30);
  EXPECT_EQ(pool->liveCount(), 0u);
  EXPECT_TRUE(NoBookingLeft());
}

}  // namespace
}  // namespace pg::test
