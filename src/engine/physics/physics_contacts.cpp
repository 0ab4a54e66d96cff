// Contacts: trigger pairs found by overlap tests after each step, solid contacts from
// Box2D, and their dispatch to IContactListener2D components.
#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/physics_internal.h"

namespace pg::physics_detail {
namespace {

ContactEvent ExitOf(const TriggerPair& p) {
  return {
      ContactKind::TriggerExit, p.lo, p.hi, p.a, p.b, p.serial, p.heardA, p.heardB, p.carrierA, p.carrierB};
}

inline bool KeyLess(uint64_t alo, uint64_t ahi, uint64_t blo, uint64_t bhi) {
  return alo < blo || (alo == blo && ahi < bhi);
}

// In the world, and not on its way out.
bool Participates(const Collider2D* c) {
  return c && Access::record(*c) && !c->destroyPending() && !c->gameObject().destroyPending();
}

bool Listening(const Collider2D* c) { return c && !c->destroyPending() && !c->gameObject().destroyPending(); }

// Calls the listeners on self's object and on the object of the body carrying it.
// `listeners` is a buffer of the caller's.
void Notify(Collider2D& self, const Ref<GameObject>& carrier, const Ref<Collider2D>& other, ContactKind kind,
            std::vector<Ref<Component>>& listeners) {
  Ref<GameObject> targets[2] = {&self.gameObject(), nullptr};
  if (carrier.TryGet() != &self.gameObject()) targets[1] = carrier;
  for (auto& target : targets) {
    GameObject* g = target.TryGet();
    if (!g || g->destroyPending() || !g->activeInHierarchy()) continue;
    listeners.clear();
    for (auto& c : g->components())
      if (dynamic_cast<IContactListener2D*>(c.get())) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
      Component* c = ref.TryGet();
      if (!c || !c->isActiveAndEnabled() || c->destroyPending() || c->gameObject().destroyPending()) continue;
      Collider2D* o = other.TryGet();
      if (!o) return;
      auto* l = dynamic_cast<IContactListener2D*>(c);
      switch (kind) {
        case ContactKind::TriggerEnter:
          l->OnTriggerEnter2D(*o);
          break;
        case ContactKind::TriggerExit:
          l->OnTriggerExit2D(*o);
          break;
        case ContactKind::CollisionEnter:
          l->OnCollisionEnter2D(*o);
          break;
      }
    }
  }
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
  if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
    const auto& ca = static_cast<const b2CircleShape&>(a);
    const auto& cb = static_cast<const b2CircleShape&>(b);
    b2Vec2 d = b2Mul(xb, cb.m_p) - b2Mul(xa, ca.m_p);
    float r = ca.m_radius + cb.m_radius;
    return b2Dot(d, d) <= r * r;
  }
  b2DistanceInput in;
  in.proxyA.Set(&a, 0);
  in.proxyB.Set(&b, 0);
  // Box2D pads polygons with a thin skin for stacking; overlaps use the true box.
  if (a.GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
  if (b.GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance < 10.0f * b2_epsilon;
}

bool WorldState::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const ColliderRecord* ra = RecordOf(a);
  const ColliderRecord* rb = RecordOf(b);
  return (!ra || !rb || LayersMeet(*ra, *rb)) && b2ContactFilter::ShouldCollide(a, b);
}

void WorldState::BeginContact(b2Contact* contact) {
  ColliderRecord* ra = RecordOf(contact->GetFixtureA());
  ColliderRecord* rb = RecordOf(contact->GetFixtureB());
  if (!ra || !rb) return;
  if (rb->order < ra->order) std::swap(ra, rb);
  stepCollisions.push_back({ContactKind::CollisionEnter, ra->order, rb->order, ra->collider, rb->collider, 0,
                            true, true, ra->CarrierObject(), rb->CarrierObject()});
}

TriggerPair* WorldState::FindPair(uint64_t lo, uint64_t hi) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(lo, hi),
                             [](const TriggerPair& p, const std::pair<uint64_t, uint64_t>& k) {
                               return KeyLess(p.lo, p.hi, k.first, k.second);
                             });
  return it != pairs.end() && it->lo == lo && it->hi == hi ? &*it : nullptr;
}

void WorldState::FindTriggerPairs() {
  std::vector<FoundPair>& found = foundPairs;
  found.clear();
  // A trigger pair has a trigger on one side and a moving collider on at least
  // one side (two static colliders never meet), so only the moving colliders
  // search: a crowd of static triggers costs nothing while nothing moves among it.
  for (auto& up : colliders) {
    ColliderRecord& t = *up;
    const b2Shape* shape = t.shape();
    if (!shape || t.IsStatic()) continue;
    const b2Transform& xt = t.pose();
    // A solid meets only triggers; a trigger meets solids and triggers.
    QueryShapes(t.Bounds(), scratch, t.built.trigger);
    for (ColliderRecord* o : scratch) {
      if (o == &t || o->attached == t.attached) continue;
      if (!t.built.trigger && !o->built.trigger) continue;  // a solid contact, not a trigger pair
      if (!LayersMeet(t, *o)) continue;
      if (!o->IsStatic() && o->order < t.order) continue;   // that one's own search finds the pair
      if (!ShapesOverlap(*shape, xt, *o->shape(), o->pose())) continue;
      if (t.order < o->order)
        found.push_back({t.order, o->order, &t, o});
      else
        found.push_back({o->order, t.order, o, &t});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const FoundPair& x, const FoundPair& y) { return KeyLess(x.lo, x.hi, y.lo, y.hi); });

  // Collisions, then exits, then enters; each group in collider order.
  std::stable_sort(
      stepCollisions.begin(), stepCollisions.end(),
      [](const ContactEvent& x, const ContactEvent& y) { return KeyLess(x.lo, x.hi, y.lo, y.hi); });
  for (auto& e : stepCollisions) queue.push_back(e);
  stepCollisions.clear();

  std::vector<TriggerPair>& next = nextPairs;
  next.clear();
  enters.clear();
  size_t i = 0, j = 0;
  while (i < pairs.size() || j < found.size()) {
    bool takeOld = j == found.size() ||
                   (i < pairs.size() && KeyLess(pairs[i].lo, pairs[i].hi, found[j].lo, found[j].hi));
    bool takeNew = i == pairs.size() ||
                   (j < found.size() && KeyLess(found[j].lo, found[j].hi, pairs[i].lo, pairs[i].hi));
    if (takeOld) {
      TriggerPair& p = pairs[i++];
      if (p.heardA || p.heardB) queue.push_back(ExitOf(p));
    } else if (takeNew) {
      FoundPair& f = found[j++];
      uint64_t serial = nextSerial++;
      Ref<GameObject> ca = f.a->CarrierObject(), cb = f.b->CarrierObject();
      next.push_back({f.lo, f.hi, serial, f.a->collider, f.b->collider, false, false, ca, cb});
      enters.push_back(
          {ContactKind::TriggerEnter, f.lo, f.hi, f.a->collider, f.b->collider, serial, true, true, ca, cb});
    } else {
      next.push_back(pairs[i++]);
      ++j;
    }
  }
  pairs.swap(next);  // the old list's storage serves the next step
  for (auto& e : enters) queue.push_back(e);
}

void WorldState::DropPairsOf(uint64_t order) {
  auto gone = [order](const TriggerPair& p) { return p.lo == order || p.hi == order; };
  for (auto& p : pairs)
    if (gone(p) && (p.heardA || p.heardB)) queue.push_back(ExitOf(p));
  pairs.erase(std::remove_if(pairs.begin(), pairs.end(), gone), pairs.end());
}

void WorldState::Dispatch() {
  if (dispatching) return;
  dispatching = true;
  // Callbacks may disable colliders, which queues more exits: those run in this pass.
  for (size_t i = 0; i < queue.size(); ++i) {
    ContactEvent ev = queue[i];
    Deliver(ev);
  }
  queue.clear();
  dispatching = false;
}

void WorldState::Deliver(const ContactEvent& ev) {
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider2D>& selfRef = side == 0 ? ev.a : ev.b;
    const Ref<Collider2D>& otherRef = side == 0 ? ev.b : ev.a;
    Collider2D* self = selfRef.TryGet();
    Collider2D* other = otherRef.TryGet();
    switch (ev.kind) {
      case ContactKind::CollisionEnter:
        if (!Participates(self) || !Participates(other)) return;
        break;
      case ContactKind::TriggerEnter: {
        TriggerPair* p = FindPair(ev.lo, ev.hi);
        if (!p || p->serial != ev.serial || !Participates(other)) return;  // separated or leaving
        if (!Participates(self)) continue;
        (side == 0 ? p->heardA : p->heardB) = true;
        break;
      }
      case ContactKind::TriggerExit:
        if (!(side == 0 ? ev.toA : ev.toB) || !other || !Listening(self)) continue;
        break;
    }
    Notify(*self, side == 0 ? ev.carrierA : ev.carrierB, otherRef, ev.kind, listeners);
  }
}

}  // namespace pg::physics_detail
