// Keeps Box2D in step with the scene: Transforms into bodies, shapes into fixtures,
// simulated bodies back into Transforms.
#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/physics_internal.h"

namespace pg::physics_detail {
namespace {

constexpr float kMinExtent = 1e-3f;  // Box2D cannot build zero-area shapes
constexpr float kTolerance = 1e-5f;

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
float SafeExtent(float v) { return std::isfinite(v) && v > kMinExtent ? v : kMinExtent; }
b2Vec2 SafePoint(b2Vec2 v) { return Finite(v) ? v : b2Vec2(0, 0); }

// Moves the body to its Transform's pose when the Transform moved since the last sync.
// Returns whether it moved.
bool PullPose(BodyRecord& b, const Transform& t) {
  Vec3 p = t.position();
  b2Vec2 pos(p.x, p.y);
  float angle = ZAngleRad(t);
  if (pos == b.syncedPos && angle == b.syncedAngle) return false;
  b.syncedPos = pos;
  b.syncedAngle = angle;
  if (!Finite(pos) || !std::isfinite(angle)) return false;
  b.body->SetTransform(pos, angle);
  return true;
}

// The enabled Rigidbody2D nearest above the collider; a disabled one leaves it static.
Rigidbody2D* FindCarrier(Collider2D& c) {
  for (GameObject* g = &c.gameObject(); g; g = g->parent())
    if (auto* rb = g->GetComponent<Rigidbody2D>()) return Access::record(*rb) ? rb : nullptr;
  return nullptr;
}

ShapeParams ComputeShapeParams(Collider2D& c, const BodyRecord& carrier) {
  const Transform& t = c.transform();
  ColliderShape2D shape = c.shape();
  Vec3 s = t.lossyScale();
  Vec2 off = c.offset();
  ShapeParams params;
  params.trigger = c.isTrigger();
  params.circle = shape.kind == ColliderShape2D::Kind::Circle;
  if (!carrier.rb || &carrier.rb->transform() == &t) {
    params.centre = SafePoint({off.x * s.x, off.y * s.y});
  } else {
    // On a child of the body: place it in the body's frame.
    Vec3 w = t.TransformPoint(Vec3(off));
    params.centre = SafePoint(b2MulT(carrier.body->GetTransform(), b2Vec2(w.x, w.y)));
    float a = ZAngleRad(t) - carrier.body->GetAngle();
    params.angle = std::isfinite(a) ? a : 0;
  }
  if (params.circle) {
    params.radius = SafeExtent(shape.radius * std::max(std::abs(s.x), std::abs(s.y)));
  } else {
    params.half = {SafeExtent(std::abs(shape.size.x * s.x) * 0.5f),
                 SafeExtent(std::abs(shape.size.y * s.y) * 0.5f)};
  }
  return params;
}

void BuildTriggerShape(ColliderRecord& rec, const ShapeParams& params) {
  if (params.circle) {
    rec.triggerCircle.m_p = params.centre;
    rec.triggerCircle.m_radius = params.radius;
  } else {
    rec.triggerBox.SetAsBox(params.half.x, params.half.y, params.centre, params.angle);
  }
  rec.hasTriggerShape = true;
}

void BuildFixture(ColliderRecord& rec, BodyRecord& carrier, const ShapeParams& params) {
  b2FixtureDef def;
  def.density = 1;
  def.friction = 0.4f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  carrier.body->SetEnabled(true);  // one that moved itself is simulated by Box2D again
  b2CircleShape circle;
  b2PolygonShape box;
  if (params.circle) {
    circle.m_p = params.centre;
    circle.m_radius = params.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(params.half.x, params.half.y, params.centre, params.angle);
    def.shape = &box;
  }
  rec.fixture = carrier.body->CreateFixture(&def);
  rec.attached = &carrier;
  rec.built = params;
}

// A kinematic body carrying no solid shape meets nothing inside Box2D: its triggers
// live in the trigger grid. Such bodies are moved here instead of in the step,
// because Box2D would solve each one as an island of its own (hundreds of
// projectiles in heavy fire).
bool MovesItself(const b2Body& body) {
  return body.GetType() == b2_kinematicBody && body.GetFixtureList() == nullptr;
}

// Box2D's own integration of a kinematic body over one step, with its limit on how
// far a body may move in one step (the velocity stays clamped, as Box2D keeps it).
void IntegrateKinematic(b2Body& body, float dt) {
  b2Vec2 v = body.GetLinearVelocity();
  const b2Vec2 translation = dt * v;
  if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
    v *= b2_maxTranslation / translation.Length();
    body.SetLinearVelocity(v);
  }
  if (v.x == 0 && v.y == 0) return;
  b2Vec2 c = body.GetPosition();
  c += dt * v;
  body.SetTransform(c, body.GetAngle());
}

bool Near(float a, float b) { return std::abs(a - b) <= kTolerance; }
bool Near(b2Vec2 a, b2Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

}  // namespace

bool ShapeParams::NearlyEqual(const ShapeParams& o) const {
  return circle == o.circle && trigger == o.trigger && Near(centre, o.centre) && Near(radius, o.radius) &&
         Near(half, o.half) && Near(angle, o.angle);
}

bool ColliderRecord::IsStatic() const {
  return !attached || !attached->rb || attached->rb->bodyType() == RigidbodyType2D::Static;
}

GameObject* ColliderRecord::CarrierObject() const {
  return attached && attached->rb ? &attached->rb->gameObject() : nullptr;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

float ZAngleRad(const Transform& t) {
  Quat q = t.rotation();
  if (q.x == 0 && q.y == 0) return 2 * std::atan2(q.z, q.w);  // the usual 2D case
  return q.ZAngle() * math::kDeg2Rad;
}

b2AABB ColliderRecord::Bounds() const {
  b2AABB box;
  shape()->ComputeAABB(&box, pose(), 0);
  return box;
}

void WorldState::DetachFixture(ColliderRecord& rec) {
  if (rec.fixture && rec.attached && rec.attached->body) rec.attached->body->DestroyFixture(rec.fixture);
  if (rec.hasTriggerShape) {
    triggers.Remove(rec.grid);
    if (rec.attached) std::erase(rec.attached->triggers, &rec);
    rec.hasTriggerShape = false;
  }
  rec.fixture = nullptr;
  rec.attached = nullptr;
}

void WorldState::PlaceTrigger(ColliderRecord& rec) {
  if (rec.hasTriggerShape && rec.attached) triggers.Place(rec, rec.grid, rec.Bounds());
}

void WorldState::FollowBody(BodyRecord& body) {
  for (ColliderRecord* rec : body.triggers) PlaceTrigger(*rec);
}

void WorldState::DestroyOwnBody(ColliderRecord& rec) {
  if (!rec.own) return;
  if (rec.attached == rec.own.get()) DetachFixture(rec);
  world.DestroyBody(rec.own->body);
  rec.own.reset();
}

void WorldState::Sync() {
  if (!structureDirty && moved.empty()) return;
  std::vector<TransformWatch*>& taken = movedTaken;
  taken.swap(moved);  // syncing moves nothing, so nothing is queued meanwhile
  for (TransformWatch* w : taken) {
    auto& watch = static_cast<RecordWatch&>(*w);
    watch.transform->Rearm(watch);
  }
  // Bodies first (a collider below a body is placed in the body's frame), each kind in
  // record order: Box2D hears of the moves in the order a full pass would tell it.
  syncBodies.clear();
  syncColliders.clear();
  if (structureDirty) {
    for (auto& b : bodies) syncBodies.push_back(b.get());
    for (auto& c : colliders) syncColliders.push_back(c.get());
  } else {
    for (TransformWatch* w : taken) {
      auto& watch = static_cast<RecordWatch&>(*w);
      if (watch.body)
        syncBodies.push_back(watch.body);
      else
        syncColliders.push_back(watch.collider);
    }
    auto byOrder = [](const auto* a, const auto* b) { return a->order < b->order; };
    std::sort(syncBodies.begin(), syncBodies.end(), byOrder);
    std::sort(syncColliders.begin(), syncColliders.end(), byOrder);
  }
  taken.clear();
  for (BodyRecord* b : syncBodies)
    if (PullPose(*b, b->rb->transform())) FollowBody(*b);
  for (ColliderRecord* c : syncColliders) SyncCollider(*c);
  structureDirty = false;
}

void WorldState::SyncCollider(ColliderRecord& rec) {
  Collider2D& c = *rec.collider;
  Rigidbody2D* rb = FindCarrier(c);
  BodyRecord* carrier = rb ? Access::record(*rb) : nullptr;
  if (carrier) {
    DestroyOwnBody(rec);
  } else {
    if (!rec.own) {
      rec.own = std::make_unique<BodyRecord>();
      b2BodyDef def;
      def.type = b2_staticBody;
      rec.own->body = world.CreateBody(&def);
      rec.own->syncedPos = {NAN, NAN};  // forces the first pull
    }
    PullPose(*rec.own, c.transform());
    carrier = rec.own.get();
  }
  ShapeParams params = ComputeShapeParams(c, *carrier);
  if (rec.shape() && rec.attached == carrier && params.NearlyEqual(rec.built)) {
    PlaceTrigger(rec);  // its pose may have changed
    return;
  }
  DetachFixture(rec);
  if (params.trigger) {
    BuildTriggerShape(rec, params);
    rec.attached = carrier;
    rec.built = params;
    carrier->triggers.push_back(&rec);
    PlaceTrigger(rec);
  } else {
    BuildFixture(rec, *carrier, params);
  }
}

void WorldState::StepBodies(float dt) {
  Sync();
  for (auto& up : bodies) {
    BodyRecord& b = *up;
    b.preStepPos = b.body->GetPosition();
    b.preStepAngle = b.body->GetAngle();
    const bool movesItself = MovesItself(*b.body);
    b.body->SetEnabled(!movesItself);
    Rigidbody2D& rb = *b.rb;
    if (!Access::hasMove(rb)) {
      if (movesItself) IntegrateKinematic(*b.body, dt);
      continue;
    }
    Access::hasMove(rb) = false;
    b2Vec2 target = ToB2(Access::moveTarget(rb));
    if (!Finite(target)) continue;
    if (b.body->GetType() == b2_staticBody || movesItself) {
      b.body->SetTransform(target, b.preStepAngle);
      continue;
    }
    // Sweep there by velocity so contacts on the way are seen, then land exactly.
    b.moving = true;
    b.moveTarget = target;
    b.velocityBeforeMove = b.body->GetLinearVelocity();
    b.body->SetLinearVelocity((1.0f / dt) * (target - b.preStepPos));
  }
  world.Step(dt, 8, 3);
  for (auto& up : bodies) {
    BodyRecord& b = *up;
    if (b.moving) {
      b.moving = false;
      b.body->SetTransform(b.moveTarget, b.body->GetAngle());
      b.body->SetLinearVelocity(b.velocityBeforeMove);
    }
    b2Vec2 pos = b.body->GetPosition();
    float angle = b.body->GetAngle();
    bool moved = !(pos == b.preStepPos), turned = angle != b.preStepAngle;
    if (!moved && !turned) continue;
    FollowBody(b);
    Transform& t = b.rb->transform();
    if (moved) t.SetPosition({pos.x, pos.y, t.position().z});
    if (turned) t.SetRotation(Quat::FromZ(angle * math::kRad2Deg));
    Vec3 now = t.position();
    b.syncedPos = {now.x, now.y};
    b.syncedAngle = ZAngleRad(t);
  }
  Sync();  // colliders below moved bodies follow before the trigger pass
}

}  // namespace pg::physics_detail
