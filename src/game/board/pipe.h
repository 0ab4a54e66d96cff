#pragma once
// Pipe: a building with two openings on cell sides that carries liquid from the
// liquid source. Weapon pipes also mark the cells on their closed sides as weapon
// cells while they hold liquid and lend a piston to each weapon they feed. The
// source pipe (type Init) is the fixed start of the flow and is never lifted.
#include <cstdint>
#include <vector>

#include "engine/object/game_object.h"
#include "game/board/building.h"
#include "game/content/pipe_type.h"
#include "game/core/enums.h"

namespace pg {

class PistonLogic;

class Pipe final : public ComponentOf<Pipe, Building> {
 public:
  using PipeType = pg::PipeType;
  enum class LiquidState : int32_t { Empty = 0, Filling = 1, Filled = 2 };

  // Names of the liquid shader uniforms.
  static constexpr const char* kWeightProperty = "_Weight";
  static constexpr const char* kGlobalTimeProperty = "_GlobalTime";
  static constexpr const char* kOffsetProperty = "_Offset";

  PipeType pipeType = PipeType::Normal;
  // The openings; element 0 is the first (the exit of the source pipe).
  std::vector<Enums::Location> pipeEdgeLocations;
  Ref<GameObject> liquidObject;
  Ref<GameObject> liquidParticleObject;
  Ref<GameObject> propellerObject;
  // Renderers of the two liquid objects, found at Init; each has its own material
  // instance, so pipes fill independently.
  Transient<Ref<Renderer>> liquidMeshRenderer;
  Transient<Ref<Renderer>> liquidParticleMeshRenderer;
  float currentFill = 0;
  Transient<Tween> fillTween;
  float currentSpeed = 0;
  float propellerSpeed = 1000;
  float propellerAccelerationTime = 2;
  Transient<Tween> propellerTween;
  Ref<PistonLogic> pistonLogic;
  LiquidState liquidState = LiquidState::Empty;

  LiquidState GetLiquidState() const { return liquidState; }
  bool IsWeaponPipe() const { return pipeType == PipeType::Weapon; }
  // The sides that are not one of the first two openings, Bottom, Left, Top, Right order.
  std::vector<Enums::Location> ClosedSides() const;

  void Init() override;
  Building* OnDragStart() override;
  void OnDragEnd() override;
  void OnDestinationReached() override;

  bool EdgeLocationsIncludes(Enums::Location location) const;
  // Turns the liquid to flow in from `entryLocation`.
  void AdjustLiquidFlow(Enums::Location entryLocation);
  // Starts the fill; a dead handle when the pipe is not empty. The caller adds the
  // completion step (in the same frame, before the tween starts).
  Tween LiquidFill(float duration, float offset);
  void OnLiquidFilled();
  void ResetLiquid();
  void StopFilling();
  void SetLiquidWeight(float weight, float offset);
  void SetParticleGlobalTime(float time);
  void StartSpin();
  void StopSpin();

 protected:
  void Update() override;

 private:
  void BindLiquidMaterials();
  void InitComponents();
  void TweenPropellerSpeed(float to, float duration);
};

}  // namespace pg
