/*
 * Advances the agents in passes: OnUpdate hands the frame's delta to Advance, which drops vacated
 * slots, splits the time and calls Step for each part. Step walks the agents into start_, lets
 * Separate add pushes found through BuildGrid's sorted cells, then writes the changed positions.
 * The per-step arrays share the index of agents_, so that list must not change during a step.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/nav/nav_agent.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace pg {
namespace {

// The column fills the high 32 bits and the row the low ones. The unsigned cast stops a negative
// row from sign-extending over the column: (1, -1) becomes 0x00000001FFFFFFFF.
int64_t CellKey(int32_t cx, int32_t cy) {
  return (static_cast<int64_t>(cx) << 32) | static_cast<uint32_t>(cy);
}

// Turns `from` toward `to` (degrees) by at most `maxTurn`, the short way round.
float TurnToward(float from, float to, float maxTurn) {
  // remainder gives the signed difference within -180..180: from 350 to 10 it is 20, not -340, so
  // a maxTurn of 5 yields 355.
  float diff = std::remainder(to - from, 360.0f);
  if (std::fabs(diff) <= maxTurn) return to;
  return from + (diff > 0 ? maxTurn : -maxTurn);
}

// Two agents on one point still need a way apart; the pair's indices pick it,
// so it is the same every run.
Vec2 SplitDirection(uint32_t low, uint32_t high) {
  float angle = static_cast<float>(low + high * 7u) * 2.3999632f;  // golden angle
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

NavSystem::NavSystem(const Time& time) : time_(time) {}

void NavSystem::Enter(NavAgent& agent) {
  if (agent.system_) return;
  agent.system_ = this;
  agent.index_ = static_cast<uint32_t>(agents_.size());
  agents_.push_back(&agent);
}

void NavSystem::Leave(NavAgent& agent) {
  if (agent.system_ != this) return;
  // The slot is nulled, not erased, so the indices other agents hold stay right until Compact
  // renumbers them.
  agents_[agent.index_] = nullptr;
  ++vacant_;
  agent.system_ = nullptr;
}

void NavSystem::OnUpdate() { Advance(time_.deltaTime()); }

void NavSystem::Advance(float delta) {
  if (delta <= 0) return;
  Compact();
  if (agents_.empty()) return;
  // The small subtraction keeps rounding from adding a step: a delta of 0.1 is 3 steps even if the
  // quotient lands just above 3. A tiny delta could then give 0, hence the minimum of 1.
  int steps = std::max(1, static_cast<int>(std::ceil(delta / kMaxStep - 1e-4f)));
  float dt = delta / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) Step(dt);
}

void NavSystem::Compact() {
  if (vacant_ == 0) return;
  std::erase(agents_, nullptr);
  for (uint32_t i = 0; i < agents_.size(); ++i) agents_[i]->index_ = i;
  vacant_ = 0;
}

void NavSystem::Step(float dt) {
  // Each transform is read once and written once per step.
  start_.resize(agents_.size());
  moved_.resize(agents_.size());
  for (size_t i = 0; i < agents_.size(); ++i) {
    Vec2 before = agents_[i]->position();
    start_[i] = Walk(*agents_[i], before, dt);
    moved_[i] = start_[i] != before;
  }
  Separate();
  for (size_t i = 0; i < agents_.size(); ++i)
    if (moved_[i]) agents_[i]->SetPosition(start_[i]);
}

Vec2 NavSystem::Walk(NavAgent& a, Vec2 position, float dt) {
  if (!a.hasPath_ || a.stopped_ || a.arrived_) {
    a.currentSpeed_ = 0;
    a.velocity_ = {};
    return position;
  }
  Vec2 toGoal = a.destination_ - position;
  float distance = toGoal.Magnitude();
  float left = distance - a.stoppingDistance;
  if (left <= 0) {
    a.arrived_ = true;
    a.currentSpeed_ = 0;
    a.velocity_ = {};
    return position;
  }
  // Without a positive acceleration the agent has full speed at once; a lowered speed also takes
  // effect immediately through the min.
  a.currentSpeed_ = a.acceleration > 0 ? std::min(a.speed, a.currentSpeed_ + a.acceleration * dt) : a.speed;
  Vec2 direction = toGoal / distance;
  float step = a.currentSpeed_ * dt;
  if (step >= left) {
    // Land on the stopping boundary exactly rather than a rounding error past it.
    step = left;
    a.arrived_ = true;
    position = a.destination_ - direction * a.stoppingDistance;
  } else {
    position += direction * step;
  }
  // Taken from the distance walked, so a shortened last step reports a lower velocity; pushes from
  // Separate are not counted.
  a.velocity_ = direction * (step / dt);
  float heading = std::atan2(direction.y, direction.x) * (180.0f / std::numbers::pi_v<float>);
  a.facing_ = TurnToward(a.facing_, heading, a.angularSpeed * dt);
  if (a.updateRotation) a.transform().SetEulerAngles({0, 0, a.facing_});
  return position;
}

void NavSystem::Separate() {
  float maxRadius = 0;
  for (NavAgent* a : agents_)
    if (a->avoidance) maxRadius = std::max(maxRadius, a->radius);
  if (maxRadius <= 0) return;
  push_.assign(agents_.size(), Vec2{});
  // Agents overlap only within the sum of their radii, at most 2 * maxRadius, so with cells that
  // wide the 3 by 3 block around an agent holds every candidate.
  BuildGrid(2 * maxRadius);

  for (uint32_t i = 0; i < agents_.size(); ++i) {
    const NavAgent& a = *agents_[i];
    if (!a.avoidance) continue;
    Vec2 p = start_[i];
    auto cx = static_cast<int32_t>(std::floor(p.x / cellSize_));
    auto cy = static_cast<int32_t>(std::floor(p.y / cellSize_));
    Vec2 push{};
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        int64_t key = CellKey(cx + dx, cy + dy);
        auto cell = std::lower_bound(cells_.begin(), cells_.end(), key,
                                     [](const Cell& c, int64_t k) { return c.key < k; });
        if (cell == cells_.end() || cell->key != key) continue;
        for (uint32_t m = cell->first; m < cell->first + cell->count; ++m) {
          uint32_t j = members_[m];
          if (j == i) continue;
          const NavAgent& b = *agents_[j];
          if (a.priority < b.priority) continue;  // it yields to nobody lower-ranked
          float reach = a.radius + b.radius;
          Vec2 away = p - start_[j];
          float distanceSq = Vec2::Dot(away, away);
          if (distanceSq >= reach * reach) continue;
          float distance = std::sqrt(distanceSq);
          // Each agent of a coincident pair computes this on its own turn; ordering the indices
          // gives both the same axis, and the sign sends them opposite ways.
          Vec2 direction = distance > 1e-6f ? away / distance
                                            : SplitDirection(std::min(i, j), std::max(i, j)) * (i < j ? -1.0f : 1.0f);
          // Radii of 0.5 at distance 0.6 overlap by 0.4: equal priorities move 0.2 each, otherwise
          // the agent with the higher value moves the full 0.4.
          float share = a.priority == b.priority ? 0.5f : 1.0f;
          push += direction * ((reach - distance) * share);
        }
      }
    }
    // In a packed crowd the pushes add up; cap them so nobody is flung out.
    float magnitude = push.Magnitude();
    if (magnitude > a.radius) push *= a.radius / magnitude;
    // Stored rather than applied, so later agents still read unpushed positions.
    push_[i] = push;
  }
  for (uint32_t i = 0; i < agents_.size(); ++i)
    if (push_[i].x != 0 || push_[i].y != 0) {
      start_[i] += push_[i];
      moved_[i] = true;
    }
}

void NavSystem::BuildGrid(float cell) {
  cellSize_ = cell;
  keys_.assign(agents_.size(), 0);
  members_.clear();
  for (uint32_t i = 0; i < agents_.size(); ++i) {
    if (!agents_[i]->avoidance) continue;
    Vec2 p = start_[i];
    keys_[i] = CellKey(static_cast<int32_t>(std::floor(p.x / cell)), static_cast<int32_t>(std::floor(p.y / cell)));
    members_.push_back(i);
  }
  // Sorted by cell, then by entry order: the same layout every run.
  std::sort(members_.begin(), members_.end(),
            [&](uint32_t l, uint32_t r) { return keys_[l] != keys_[r] ? keys_[l] < keys_[r] : l < r; });
  cells_.clear();
  for (uint32_t m = 0; m < members_.size(); ++m) {
    int64_t key = keys_[members_[m]];
    // Sorting made members of one cell adjacent, so a new key starts a new range, and cells_ ends
    // up in the key order that lower_bound in Separate needs.
    if (cells_.empty() || cells_.back().key != key)
      cells_.push_back({key, m, 0});
    ++cells_.back().count;
  }
}

}  // namespace pg
