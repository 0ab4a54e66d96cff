#pragma once
// Internal to src/engine/physics: the records behind the public components and the
// world's state. Box2D appears here and in this folder's .cpp files only.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_grid.h"

namespace pg::physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

struct BodyRecord;
struct ColliderRecord;

// A record's watch on the Transform that places it; exactly one of body and collider is set.
struct RecordWatch : TransformWatch {
  Transform* transform = nullptr;
  BodyRecord* body = nullptr;
  ColliderRecord* collider = nullptr;
};

// A Box2D body with the Transform pose it was last synced with.
struct BodyRecord {
  Rigidbody2D* rb = nullptr;  // null: the static body of one collider without a Rigidbody2D
  b2Body* body = nullptr;
  uint64_t order = 0;
  b2Vec2 syncedPos{0, 0};
  float syncedAngle = 0;  // radians, as read from the Transform
  // During a step.
  b2Vec2 preStepPos{0, 0};
  float preStepAngle = 0;
  bool moving = false;
  b2Vec2 moveTarget{0, 0};
  b2Vec2 velocityBeforeMove{0, 0};
  RecordWatch watch;  // on the Rigidbody2D's Transform; unused by a collider's own body
  std::vector<ColliderRecord*> triggers;  // trigger shapes it carries: they follow its pose
};

// A collider's shape in the frame of the body carrying it.
struct ShapeParams {
  bool circle = true;
  b2Vec2 centre{0, 0};
  float radius = 0;
  b2Vec2 half{0, 0};
  float angle = 0;
  bool trigger = false;
  bool NearlyEqual(const ShapeParams& o) const;
};

struct ColliderRecord {
  Collider2D* collider = nullptr;
  uint64_t order = 0;
  BodyRecord* attached = nullptr;   // the body whose fixture this is
  std::unique_ptr<BodyRecord> own;  // own static body while no Rigidbody2D carries it
  b2Fixture* fixture = nullptr;  // a solid shape's, in Box2D
  // A trigger's shape stays out of Box2D, in the world's trigger grid.
  b2CircleShape triggerCircle;
  b2PolygonShape triggerBox;
  bool hasTriggerShape = false;
  GridSlot grid;
  ShapeParams built;
  RecordWatch watch;  // on the collider's Transform
  // The built shape, solid or trigger; null while it has none.
  const b2Shape* shape() const {
    if (fixture) return fixture->GetShape();
    if (!hasTriggerShape) return nullptr;
    return built.circle ? static_cast<const b2Shape*>(&triggerCircle) : &triggerBox;
  }
  const b2Transform& pose() const { return attached->body->GetTransform(); }
  b2AABB Bounds() const;
  bool IsStatic() const;
  GameObject* CarrierObject() const;  // object of the carrying Rigidbody2D, or null
};

enum class ContactKind : uint8_t { CollisionEnter, TriggerExit, TriggerEnter };

// One callback to make. a has the lower order; exits name the sides that heard the enter.
struct ContactEvent {
  ContactKind kind;
  uint64_t lo, hi;  // orders of a and b
  Ref<Collider2D> a, b;
  uint64_t serial = 0;
  bool toA = true, toB = true;
  // Objects of the bodies carrying a and b when the contact was found: they hear it too,
  // even once the collider has left its body.
  Ref<GameObject> carrierA, carrierB;
};

// A trigger pair overlapping since its enter was found.
struct TriggerPair {
  uint64_t lo, hi;  // collider orders
  uint64_t serial;
  Ref<Collider2D> a, b;
  bool heardA = false, heardB = false;
  Ref<GameObject> carrierA, carrierB;
};

// A trigger pair overlapping after this step, before it is matched with the known pairs.
struct FoundPair {
  uint64_t lo, hi;  // collider orders
  ColliderRecord* a;
  ColliderRecord* b;
};

struct WorldState : b2ContactListener, b2ContactFilter {
  WorldState() : world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    meets.fill(kAllLayers);
  }

  b2World world;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;  // by order
  std::vector<std::unique_ptr<BodyRecord>> bodies;         // Rigidbody2D records, by order
  uint64_t nextOrder = 1;
  bool structureDirty = true;  // set: the next sync visits every record
  // Adding or removing a record queues only the records it affects (see Requeue),
  // so a pooled body's activation costs no pass over the whole world.
  // Watches of records whose Transform moved since the last sync: only those are re-synced.
  std::vector<TransformWatch*> moved;
  std::vector<TransformWatch*> movedTaken;
  std::vector<BodyRecord*> syncBodies;
  std::vector<ColliderRecord*> syncColliders;

  std::vector<TriggerPair> pairs;  // by (lo, hi)
  uint64_t nextSerial = 1;
  std::vector<ContactEvent> stepCollisions;  // found by Box2D during the step
  std::vector<ContactEvent> queue;           // waiting for dispatch
  bool dispatching = false;
  TriggerGrid triggers;
  std::vector<ColliderRecord*> scratch, scratchHits;  // query buffers; queries never nest
  // Buffers of the trigger search and the dispatch, kept so steps do not allocate.
  std::vector<FoundPair> foundPairs;
  std::vector<TriggerPair> nextPairs;
  std::vector<ContactEvent> enters;
  std::vector<Ref<Component>> listeners;

  std::array<LayerMask, 32> meets;  // by layer: the layers its colliders meet

  bool LayersMeet(const ColliderRecord& a, const ColliderRecord& b) const {
    const int la = a.collider->gameObject().layer(), lb = b.collider->gameObject().layer();
    return la < 0 || la >= 32 || MaskHasLayer(meets[static_cast<size_t>(la)], lb) || !LayerBit(lb);
  }

  // Box2D holds the solid shapes only; triggers are tracked by overlap tests.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;

  // physics_world.cpp
  void Register(Collider2D& c, PhysicsWorld& owner);
  void Unregister(Collider2D& c);
  void Register(Rigidbody2D& rb, PhysicsWorld& owner);
  void Unregister(Rigidbody2D& rb);
  void StartWatching(RecordWatch& watch, Transform& transform);
  static void StopWatching(RecordWatch& watch);
  // Makes the next sync visit this record, as if its Transform had moved.
  void Requeue(RecordWatch& watch);

  // physics_sync.cpp
  void Sync();
  void SyncCollider(ColliderRecord& rec);
  void StepBodies(float dt);
  void DetachFixture(ColliderRecord& rec);
  void PlaceTrigger(ColliderRecord& rec);  // after its pose or shape changed
  void FollowBody(BodyRecord& body);       // its triggers take its new pose
  // Records of every shape whose box touches `box`: Box2D's solids, then the triggers.
  void QueryShapes(const b2AABB& box, std::vector<ColliderRecord*>& out, bool solids = true);
  void DestroyOwnBody(ColliderRecord& rec);

  // physics_contacts.cpp
  void FindTriggerPairs();
  void DropPairsOf(uint64_t order);
  void Dispatch();
  void Deliver(const ContactEvent& ev);
  TriggerPair* FindPair(uint64_t lo, uint64_t hi);
};

// Exact overlap of two fixtures' shapes (boxes without Box2D's polygon skin).
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

// Lets the physics code reach the components' private links.
struct Access {
  static PhysicsWorld*& world(Collider2D& c) { return c.world_; }
  static ColliderRecord*& record(Collider2D& c) { return c.record_; }
  static const ColliderRecord* record(const Collider2D& c) { return c.record_; }
  static uint64_t& order(Collider2D& c) { return c.order_; }
  static PhysicsWorld*& world(Rigidbody2D& r) { return r.world_; }
  static BodyRecord*& record(Rigidbody2D& r) { return r.record_; }
  static const BodyRecord* record(const Rigidbody2D& r) { return r.record_; }
  static uint64_t& order(Rigidbody2D& r) { return r.order_; }
  static Vec2& storedVelocity(Rigidbody2D& r) { return r.velocity_; }
  static bool& hasMove(Rigidbody2D& r) { return r.hasMove_; }
  static Vec2 moveTarget(const Rigidbody2D& r) { return r.moveTarget_; }
  static WorldState& state(PhysicsWorld& w) { return *w.state_; }
};

// Box2D keeps user data as an integer; ours is the fixture's collider record.
inline ColliderRecord* RecordOf(b2Fixture* f) {
  return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Gathers the records of the fixtures whose boxes touch a query area (into `out`,
// emptied first); exact tests come after.
struct FixtureCollector final : b2QueryCallback {
  explicit FixtureCollector(std::vector<ColliderRecord*>& out) : found(out) { found.clear(); }
  std::vector<ColliderRecord*>& found;
  bool ReportFixture(b2Fixture* f) override {
    if (ColliderRecord* r = RecordOf(f)) found.push_back(r);
    return true;
  }
};

b2BodyType ToB2(RigidbodyType2D type);
float ZAngleRad(const Transform& t);  // the Transform's world angle about z, radians

}  // namespace pg::physics_detail
