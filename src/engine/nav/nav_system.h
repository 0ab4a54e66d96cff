#pragma once
// NavSystem: steps every enabled NavAgent once per frame, before Update, as an
// engine module. Agents are moved in the order they entered, and avoidance reads
// the positions of the step's start, so the same inputs always give the same
// positions. Long frames (high time scales) are split into sub-steps no longer
// than kMaxStep, and no step carries an agent past its destination.
//
// Avoidance: overlapping agents push each other apart. The lower priority value
// moves nobody's way; equal priorities share the overlap. Neighbours are found
// on a uniform grid rebuilt each step, so a crowd costs about linear time.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/service/engine_module.h"

namespace pg {

class NavAgent;
class Time;

class NavSystem final : public EngineModule {
 public:
  static constexpr float kMaxStep = 1.0f / 30;

  explicit NavSystem(const Time& time);  // the clock OnUpdate advances by
  NavSystem(const NavSystem&) = delete;
  NavSystem& operator=(const NavSystem&) = delete;

  void OnUpdate() override;  // Advance by this frame's scaled delta
  void Advance(float delta);

  // Called by NavAgent on enable and on disable or destruction.
  void Enter(NavAgent& agent);
  void Leave(NavAgent& agent);
  size_t agentCount() const { return agents_.size() - vacant_; }

 private:
  void Step(float dt);
  void Compact();
  Vec2 Walk(NavAgent& agent, Vec2 position, float dt);  // the position after walking
  void Separate();
  void BuildGrid(float cell);

  const Time& time_;
  std::vector<NavAgent*> agents_;  // entry order; null where one left
  size_t vacant_ = 0;
  // Per step, by agent index: positions after walking (what avoidance reads),
  // pushes, and whether the transform needs writing.
  std::vector<Vec2> start_, push_;
  std::vector<char> moved_;
  // The grid: agent indices sorted by cell, and each used cell's range.
  struct Cell {
    int64_t key;
    uint32_t first, count;
  };
  std::vector<uint32_t> members_;
  std::vector<int64_t> keys_;
  std::vector<Cell> cells_;
  float cellSize_ = 1;
};

}  // namespace pg
