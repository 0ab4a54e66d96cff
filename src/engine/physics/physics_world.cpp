/*
 * Keeps a record for each collider and Rigidbody2D in the world, and answers point, circle and ray
 * queries against their shapes. Registering a collider only creates and queues its record; the
 * next Sync builds the shape, so queries sync before they look. Overlap queries gather candidates
 * by box into shared buffers, test them exactly and write the hits in record order. OnPhysicsStep
 * moves the bodies and queues contact events, which wait there until OnAfterFixedUpdate delivers
 * them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/physics_internal.h"

namespace pg {

using namespace physics_detail;

namespace {

constexpr float kMaxRayLength = 1e6f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Keeps the list sorted by order. A component registered again brings its old order, so its record
// may belong in the middle: with 1 and 3 listed, 2 goes between them.
template <class Rec>
void InsertByOrder(std::vector<std::unique_ptr<Rec>>& list, std::unique_ptr<Rec> rec) {
  auto at = std::lower_bound(list.begin(), list.end(), rec->order,
                             [](const std::unique_ptr<Rec>& r, uint64_t o) { return r->order < o; });
  list.insert(at, std::move(rec));
}

template <class Rec>
void EraseRecord(std::vector<std::unique_ptr<Rec>>& list, const Rec* rec) {
  auto it = std::find_if(list.begin(), list.end(), [rec](auto& r) { return r.get() == rec; });
  if (it != list.end()) list.erase(it);
}

// A component marked for destruction can still have a record here; queries pass over it.
bool Selectable(const ColliderRecord& r, LayerMask mask) {
  const Collider2D& c = *r.collider;
  return MaskHasLayer(mask, c.gameObject().layer()) && !c.destroyPending() &&
         !c.gameObject().destroyPending();
}

// When the hits outnumber the room, those with the lowest orders are kept, and the count returned
// is of those written: 5 hits into a span of 3 give 3.
int WriteSorted(std::vector<ColliderRecord*>& hits, std::span<Ref<Collider2D>> results) {
  std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->order < b->order; });
  size_t n = std::min(hits.size(), results.size());
  for (size_t i = 0; i < n; ++i) results[i] = hits[i]->collider;
  return static_cast<int>(n);
}

struct FirstHit final : b2RayCastCallback {
  LayerMask mask = kAllLayers;
  ColliderRecord* best = nullptr;
  // Above the 0 to 1 range of a real hit, so the first hit offered wins and best is set before a
  // tie can read it.
  float fraction = 2;
  b2Vec2 point{0, 0}, normal{0, 0};
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
    ColliderRecord* r = RecordOf(f);
    if (!r || !Offer(r, p, n, frac)) return -1;  // ignore, go on
    // Clip to this hit but keep hits at the same distance coming (0 would stop the cast).
    return std::max(frac, 1e-7f);
  }
  // Returns whether the hit counts for this mask, even when a nearer one is already held. Ties go
  // to the lower order, so the result does not depend on the sequence in which shapes are tried.
  bool Offer(ColliderRecord* r, b2Vec2 p, b2Vec2 n, float frac) {
    if (!Selectable(*r, mask)) return false;
    if (frac < fraction || (frac == fraction && r->order < best->order)) {
      best = r;
      fraction = frac;
      point = p;
      normal = n;
    }
    return true;
  }
};

}  // namespace

// ---- registration

void WorldState::Register(Collider2D& c, PhysicsWorld& owner) {
  // A record set by this world or another one makes the call do nothing: a component is in one
  // world at a time.
  if (Access::record(c)) return;
  // 0 means no order given yet. The order stays on the component after Unregister, so disabling
  // and enabling it does not change its place in results and callbacks.
  if (Access::order(c) == 0) Access::order(c) = nextOrder++;
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = &c;
  rec->order = Access::order(c);
  Access::record(c) = rec.get();
  Access::world(c) = &owner;
  rec->watch.collider = rec.get();
  StartWatching(rec->watch, c.transform());  // queues it: the next sync builds its fixture
  InsertByOrder(colliders, std::move(rec));
}

void WorldState::Unregister(Collider2D& c) {
  ColliderRecord* rec = Access::record(c);
  if (!rec) return;
  // Queues the exits owed to listeners. The events carry references and orders, not the record,
  // which is freed below.
  DropPairsOf(rec->order);
  if (rec->own)
    DestroyOwnBody(*rec);
  else
    DetachFixture(*rec);
  // The watch is a member of the record, so the Transform has to let go of it before EraseRecord
  // frees it.
  StopWatching(rec->watch);
  Access::record(c) = nullptr;
  Access::world(c) = nullptr;
  EraseRecord(colliders, rec);
}

void WorldState::Register(Rigidbody2D& rb, PhysicsWorld& owner) {
  if (Access::record(rb)) return;
  if (Access::order(rb) == 0) Access::order(rb) = nextOrder++;
  auto rec = std::make_unique<BodyRecord>();
  rec->rb = &rb;
  rec->order = Access::order(rb);
  Vec3 p = rb.transform().position();
  float angle = ZAngleRad(rb.transform());
  b2BodyDef def;
  def.type = ToB2(rb.bodyType());
  def.gravityScale = rb.gravityScale();
  // With a pose that is not finite the body starts at the origin, unrotated. The pose is still
  // noted as synced below, so PullPose sees a difference once the Transform becomes finite.
  if (Finite(p.xy()) && std::isfinite(angle)) {
    def.position.Set(p.x, p.y);
    def.angle = angle;
  }
  Vec2 v = Access::storedVelocity(rb);
  if (Finite(v)) def.linearVelocity = ToB2(v);
  rec->body = world.CreateBody(&def);
  rec->syncedPos = {p.x, p.y};
  rec->syncedAngle = angle;
  Access::record(rb) = rec.get();
  Access::world(rb) = &owner;
  rec->watch.body = rec.get();
  StartWatching(rec->watch, rb.transform());
  InsertByOrder(bodies, std::move(rec));
  // Colliders already in the world on its object or below move onto the new body.
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
    if (ColliderRecord* cr = Access::record(*c)) Requeue(cr->watch);
}

void WorldState::Unregister(Rigidbody2D& rb) {
  BodyRecord* rec = Access::record(rb);
  if (!rec) return;
  // The velocity lives in the Box2D body, which is about to go; Register gives it back to the next
  // one.
  Access::storedVelocity(rb) = FromB2(rec->body->GetLinearVelocity());
  // Box2D takes the fixtures with the body; the colliders turn static at the next sync.
  for (auto& c : colliders)
    if (c->attached == rec) {
      // The trigger grid is separate from Box2D, so destroying the body would leave this entry
      // behind. The body's own triggers list needs no update, as it goes with the record.
      if (c->hasTriggerShape) triggers.Remove(c->grid);
      c->hasTriggerShape = false;
      c->fixture = nullptr;
      c->attached = nullptr;
      Requeue(c->watch);
    }
  world.DestroyBody(rec->body);
  StopWatching(rec->watch);
  Access::record(rb) = nullptr;
  Access::world(rb) = nullptr;
  EraseRecord(bodies, rec);
}

void WorldState::StartWatching(RecordWatch& watch, Transform& transform) {
  watch.queue = &moved;
  watch.transform = &transform;
  transform.Watch(watch);
}

void WorldState::Requeue(RecordWatch& watch) {
  // The flag keeps a watch from being listed twice, and a stopped watch is refused because Sync
  // uses its transform.
  if (!watch.transform || watch.queued) return;
  watch.queued = true;
  moved.push_back(&watch);
}

void WorldState::StopWatching(RecordWatch& watch) {
  if (watch.transform) watch.transform->Unwatch(watch);
  watch.transform = nullptr;
}

void WorldState::QueryShapes(const b2AABB& box, std::vector<ColliderRecord*>& out, bool solids) {
  // Made even when solids are not wanted, because its constructor is what empties out. The
  // triggers are appended after.
  FixtureCollector collector(out);
  if (solids) world.QueryAABB(&collector, box);
  triggers.Query(box, [&](ColliderRecord& r) { out.push_back(&r); });
}

// ---- module

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world must not reach back into it.
  for (auto& c : state_->colliders) {
    WorldState::StopWatching(c->watch);
    Access::record(*c->collider) = nullptr;
    Access::world(*c->collider) = nullptr;
  }
  for (auto& b : state_->bodies) {
    WorldState::StopWatching(b->watch);
    Access::record(*b->rb) = nullptr;
    Access::world(*b->rb) = nullptr;
  }
}

Vec2 PhysicsWorld::gravity() const { return FromB2(state_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (Finite(gravity)) state_->world.SetGravity(ToB2(gravity));
}

void PhysicsWorld::SyncTransforms() { state_->Sync(); }

// Ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. Both rows must agree because
// LayersMeet reads only the row of its first collider. The trigger search checks the layers at
// each step.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!LayerBit(layerA) || !LayerBit(layerB)) return;
  auto& meets = state_->meets;
  auto set = [&](int a, int b) {
    LayerMask& m = meets[static_cast<size_t>(a)];
    m = ignore ? (m & ~LayerBit(b)) : (m | LayerBit(b));
  };
  set(layerA, layerB);
  set(layerB, layerA);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!LayerBit(layerA) || !LayerBit(layerB)) return false;
  return !MaskHasLayer(state_->meets[static_cast<size_t>(layerA)], layerB);
}

void PhysicsWorld::OnPhysicsStep(float dt) {
  // Written this way to turn away NaN as well as zero and negative steps; StepBodies divides by
  // dt.
  if (!(dt > 0)) return;
  state_->StepBodies(dt);
  state_->FindTriggerPairs();
}

// Listeners run here, outside the Box2D step, because Box2D does not allow bodies or fixtures to
// be created or destroyed during it.
void PhysicsWorld::OnAfterFixedUpdate() { state_->Dispatch(); }

// ---- queries

int PhysicsWorld::OverlapPoint(Vec2 point, std::span<Ref<Collider2D>> results, LayerMask mask) {
  if (!Finite(point) || results.empty()) return 0;
  WorldState& s = *state_;
  s.Sync();
  b2Vec2 p = ToB2(point);
  b2AABB box;
  // The small margin only widens the candidate search; TestPoint decides on the exact point.
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  s.QueryShapes(box, s.scratch);
  std::vector<ColliderRecord*>& hits = s.scratchHits;
  hits.clear();
  for (ColliderRecord* r : s.scratch)
    if (Selectable(*r, mask) && r->shape()->TestPoint(r->pose(), p)) hits.push_back(r);
  return WriteSorted(hits, results);
}

int PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::span<Ref<Collider2D>> results,
                                LayerMask mask) {
  // A radius of 0 is accepted and tests a single point.
  if (!Finite(centre) || !std::isfinite(radius) || radius < 0 || results.empty()) return 0;
  WorldState& s = *state_;
  s.Sync();
  b2CircleShape circle;
  circle.m_p = ToB2(centre);
  circle.m_radius = radius;
  // The circle is already in world coordinates, so its transform changes nothing.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  s.QueryShapes(box, s.scratch);
  std::vector<ColliderRecord*>& hits = s.scratchHits;
  hits.clear();
  for (ColliderRecord* r : s.scratch)
    if (Selectable(*r, mask) && ShapesOverlap(circle, identity, *r->shape(), r->pose())) hits.push_back(r);
  return WriteSorted(hits, results);
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                  LayerMask mask) {
  // NaN needs its own test, since comparing it with 0 is false. An infinite distance passes and is
  // cut to kMaxRayLength below.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance <= 0)
    return std::nullopt;
  float length = direction.Magnitude();
  if (!(length > 1e-6f)) return std::nullopt;
  float reach = std::min(maxDistance, kMaxRayLength);
  WorldState& s = *state_;
  s.Sync();
  FirstHit cb;
  cb.mask = mask;
  b2Vec2 from = ToB2(origin);
  // The direction need not be normalized: (3, 4) has length 5, so a reach of 10 ends the ray at
  // origin + (6, 8).
  b2Vec2 to = ToB2(origin + direction * (reach / length));
  // Box2D reports no hit for a circle or box that the ray starts inside.
  s.world.RayCast(&cb, from, to);
  // Triggers are few and rays rare: each is tried.
  b2RayCastInput ray{from, to, 1};
  // Trigger hits go through the same Offer as the solid ones, so the nearest of both kinds wins.
  s.triggers.ForEach([&](ColliderRecord& r) {
    b2RayCastOutput out;
    if (r.shape()->RayCast(&out, ray, r.pose(), 0)) cb.Offer(&r, ray.p1 + out.fraction * (ray.p2 - ray.p1), out.normal, out.fraction);
  });
  if (!cb.best) return std::nullopt;
  // The fraction runs along the shortened ray, hence reach and not maxDistance: 0.5 of a reach of
  // 10 is a distance of 5.
  return RaycastHit2D{cb.best->collider, FromB2(cb.point), FromB2(cb.normal), cb.fraction * reach};
}

}  // namespace pg
