// One battle-sized physics step: 300 kinematic trigger bodies moving (enemies and
// projectiles) against a wall, then 200 overlap-circle hit queries; and the queries
// alone, with and without an unrelated transform turning before each one (an aiming
// weapon's barrel does that between its hit tests).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace pg {
namespace {

struct HitCounter : ComponentOf<HitCounter>, IContactListener2D {
  int hits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

void BM_PhysicsStep300TriggersAnd200Queries(benchmark::State& state) {
  Engine engine(7);
  Scene& scene = engine.CreateScene("bench");
  GameObject& wall = scene.CreateObject("wall");
  wall.SetTag("ProjectileWall");
  wall.transform().SetPosition({0, -1});
  wall.AddComponent<BoxCollider2D>().SetSize({12, 1});

  constexpr int kBodies = 300;
  constexpr int kQueries = 200;
  const Vec2 lo{-6, -1}, hi{6, 19};
  std::vector<Rigidbody2D*> bodies;
  Random& rng = engine.random();
  for (int i = 0; i < kBodies; ++i) {
    GameObject& g = scene.CreateObject(i % 3 == 0 ? "shot" : "enemy");
    g.SetTag(i % 3 == 0 ? "Untagged" : "Enemy");
    g.transform().SetPosition({rng.Range(lo.x, hi.x), rng.Range(lo.y, hi.y)});
    auto& rb = g.AddComponent<Rigidbody2D>();
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    rb.SetVelocity({rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f)});
    auto& c = g.AddComponent<CircleCollider2D>();
    c.SetRadius(i % 3 == 0 ? 0.2f : 0.4f);
    c.SetIsTrigger(true);
    if (i % 3 == 0) g.AddComponent<HitCounter>();
    bodies.push_back(&rb);
  }
  std::array<Ref<Collider2D>, 32> hits;
  PhysicsWorld& physics = engine.physics();
  long found = 0;
  for (auto _ : state) {
    // Keep everyone inside the field.
    for (Rigidbody2D* rb : bodies) {
      Vec2 p = rb->position(), v = rb->velocity();
      if ((p.x < lo.x && v.x < 0) || (p.x > hi.x && v.x > 0)) v.x = -v.x;
      if ((p.y < lo.y && v.y < 0) || (p.y > hi.y && v.y > 0)) v.y = -v.y;
      rb->SetVelocity(v);
    }
    engine.Frame(Time::kFixedDeltaTime);  // exactly one fixed step
    for (int q = 0; q < kQueries; ++q)
      found += physics.OverlapCircle(bodies[static_cast<size_t>(q)]->position(), 0.5f, hits);
  }
  benchmark::DoNotOptimize(found);
  state.counters["hits/query"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations() * kQueries));
}
BENCHMARK(BM_PhysicsStep300TriggersAnd200Queries)->Unit(benchmark::kMicrosecond);

// Argument 1: a barrel with no collider turns before every query.
void BM_OverlapQueries200Among300(benchmark::State& state) {
  const bool turnBarrel = state.range(0) != 0;
  Engine engine(7);
  Scene& scene = engine.CreateScene("bench");
  constexpr int kBodies = 300;
  constexpr int kQueries = 200;
  std::vector<Vec2> centres;
  Random& rng = engine.random();
  for (int i = 0; i < kBodies; ++i) {
    GameObject& g = scene.CreateObject("enemy");
    Vec2 p{rng.Range(-6.0f, 6.0f), rng.Range(-1.0f, 19.0f)};
    g.transform().SetPosition(p);
    auto& rb = g.AddComponent<Rigidbody2D>();
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    auto& c = g.AddComponent<CircleCollider2D>();
    c.SetRadius(0.4f);
    c.SetIsTrigger(true);
    centres.push_back(p);
  }
  GameObject& turret = scene.CreateObject("turret");
  Transform& barrel = scene.CreateObject("barrel", &turret).transform();
  std::array<Ref<Collider2D>, 32> hits;
  PhysicsWorld& physics = engine.physics();
  physics.SyncTransforms();
  long found = 0;
  float angle = 0;
  for (auto _ : state) {
    for (int q = 0; q < kQueries; ++q) {
      if (turnBarrel) barrel.SetLocalEulerAngles({0, 0, angle += 1});
      found += physics.OverlapCircle(centres[static_cast<size_t>(q)], 0.5f, hits);
    }
  }
  benchmark::DoNotOptimize(found);
  state.counters["hits/query"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations() * kQueries));
}
BENCHMARK(BM_OverlapQueries200Among300)
    ->ArgName("barrel_turns")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// One fixed step with N enemy colliders at rest (solid, no body), and a pooled
// shot (a kinematic trigger) put back and taken out again before it when toggle
// is 1: the difference is what a hand-out and a return cost. It should not grow
// with N.
void BM_PooledShotToggleAmong(benchmark::State& state) {
  const int others = static_cast<int>(state.range(0));
  const bool toggle = state.range(1) != 0;
  Engine engine(7);
  Scene& scene = engine.CreateScene("bench");
  Random& rng = engine.random();
  for (int i = 0; i < others; ++i) {
    GameObject& g = scene.CreateObject("enemy");
    g.SetTag("Enemy");
    g.transform().SetPosition({rng.Range(-6.0f, 6.0f), rng.Range(2.0f, 19.0f)});
    g.AddComponent<CircleCollider2D>().SetRadius(0.4f);
  }
  GameObject& shot = scene.CreateObject("shot");
  shot.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  shot.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  engine.Frame(Time::kFixedDeltaTime);
  for (auto _ : state) {
    if (toggle) {
      shot.SetActive(false);
      shot.transform().SetPosition({0, 0});
      shot.SetActive(true);
    }
    engine.Frame(Time::kFixedDeltaTime);  // exactly one fixed step
  }
}
BENCHMARK(BM_PooledShotToggleAmong)
    ->ArgNames({"others", "toggle"})
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
