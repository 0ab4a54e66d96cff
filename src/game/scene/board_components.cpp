/*
 * Turns the authored JSON of board templates into component fields. RegisterBoardComponents ties
 * each component name to a reader, and the readers resolve child paths through the PrefabContext.
 * Keys looked up with Find may be absent, and the number reads pass the field's present value as
 * the fallback, so those defaults live in the component classes. A building's data asset is not
 * read from the fields but arrives through BindBuildingTemplate.
 */
#include "game/scene/board_components.h"

#include "game/board/board_cell.h"
#include "game/board/building.h"
#include "game/board/liquid_emitter.h"
#include "game/board/liquid_shader.h"
#include "game/board/pipe.h"
#include "game/board/piston_logic.h"
#include "game/content/prefab_info.h"

namespace pg {
namespace {

// An absent key gives an empty Ref, which replaces whatever the caller's field held. A key that is
// present has to resolve, since the result is used as a reference.
Ref<GameObject> OptionalObject(const JsonReader& fields, std::string_view key, const PrefabContext& prefab) {
  auto member = fields.Find(key);
  return member ? Ref<GameObject>(&prefab.Resolve(*member)) : Ref<GameObject>();
}

template <class T>
Ref<T> OptionalComponentOf(const JsonReader& fields, std::string_view key, const PrefabContext& prefab) {
  auto member = fields.Find(key);
  if (!member) return {};
  GameObject& object = prefab.Resolve(*member);
  T* component = object.GetComponent<T>();
  if (!component) member->Fail("the object has no " + std::string(ShortTypeName(typeid(T))));
  return component;
}

}  // namespace

void ReadBuildingFields(Building& b, const JsonReader& fields, const PrefabContext& prefab) {
  // ID is the one field here with neither a fallback nor an empty value to stand in for it.
  b.ID = fields["ID"].AsString();
  b.placeParticlesObject = OptionalObject(fields, "placeParticles", prefab);
  b.dragDamping = fields.Float("dragDamping", b.dragDamping);
  b.maxTiltAngle = fields.Float("maxTiltAngle", b.maxTiltAngle);
  b.tiltSensitivity = fields.Float("tiltSensitivity", b.tiltSensitivity);
  b.sortingOrder = fields.Int("sortingOrder", b.sortingOrder);
}

namespace {

void ReadPipe(Pipe& p, const JsonReader& fields, const PrefabContext& prefab) {
  // A Pipe is also a Building, so its shared part goes through the common reader before the pipe's
  // own fields.
  ReadBuildingFields(p, fields, prefab);
  p.pipeType = fields["pipeType"].AsEnum<PipeType>();
  const JsonReader edges = fields["pipeEdgeLocations"];
  // Appends in authored order and keeps duplicates; an empty list adds no edges.
  for (size_t i = 0; i < edges.size(); ++i) p.pipeEdgeLocations.push_back(edges[i].AsEnum<Enums::Location>());
  p.liquidObject = OptionalObject(fields, "liquidObject", prefab);
  p.liquidParticleObject = OptionalObject(fields, "liquidParticleObject", prefab);
  p.propellerObject = OptionalObject(fields, "propellerObject", prefab);
  p.propellerSpeed = fields.Float("propellerSpeed", p.propellerSpeed);
  p.propellerAccelerationTime = fields.Float("propellerAccelerationTime", p.propellerAccelerationTime);
}

void ReadPistons(PistonLogic& logic, const JsonReader& fields, const PrefabContext& prefab) {
  const JsonReader list = fields["pistons"];
  for (size_t i = 0; i < list.size(); ++i) {
    const JsonReader entry = list[i];
    // A fresh Piston for each entry, so one without pistonMinMaxLocation keeps the struct's own
    // default and not the range of the entry before it.
    PistonLogic::Piston piston;
    piston.parent = &prefab.Resolve(entry["parent"]);
    piston.piston = &prefab.Resolve(entry["piston"]);
    // Read as a three-part vector of which z is dropped: 1, 2, 0 becomes 1, 2.
    if (auto range = entry.Find("pistonMinMaxLocation")) piston.pistonMinMaxLocation = range->AsVec3().xy();
    piston.location = entry["location"].AsEnum<Enums::Location>();
    logic.pistons.push_back(piston);
  }
  logic.bottomMaskHelper = OptionalObject(fields, "bottomMaskHelper", prefab);
}

void ReadEmitter(LiquidEmitter& emitter, const JsonReader& fields, const PrefabContext&) {
  emitter.liquidVelocity = fields.Float("liquidVelocity", emitter.liquidVelocity);
  // The test is negated so that NaN fails too. A velocity of 0.5 gives a fill of 2 s, while 0
  // would give no finite duration.
  if (!(emitter.liquidVelocity > 0))
    fields.FailAt("liquidVelocity", "must be above 0: one fill lasts 1 / liquidVelocity s");
  emitter.liquidParticleOffset = fields.Float("liquidParticleOffset", emitter.liquidParticleOffset);
}

// Appends to out without clearing it; an absent key leaves it as it was.
void ReadColors(std::vector<Color>& out, const JsonReader& fields, std::string_view key) {
  auto list = fields.Find(key);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) out.push_back((*list)[i].AsColor());
}

void ReadCell(BoardCell& view, const JsonReader& fields, const PrefabContext& prefab) {
  // Each object of the cell is optional on its own, so a template may author any subset of them
  // and the other Refs stay empty.
  view.cell = OptionalObject(fields, "cell", prefab);
  view.selectionObject = OptionalObject(fields, "selectionObject", prefab);
  view.cellSelection = OptionalObject(fields, "cellSelection", prefab);
  view.cellSelectionExtension = OptionalObject(fields, "cellSelectionExtension", prefab);
  view.specialCellIcon = OptionalObject(fields, "specialCellIcon", prefab);
  view.rock = OptionalObject(fields, "rock", prefab);
  view.tutorialHighlightObject = OptionalObject(fields, "tutorialHighlightObject", prefab);
  view.swordImage = OptionalObject(fields, "swordImage", prefab);
  ReadColors(view.gridCellColors, fields, "gridCellColors");
  ReadColors(view.swordColors, fields, "swordColors");
}

}  // namespace

void RegisterBoardComponents(ComponentRegistry& registry) {
  RegisterLiquidShader();
  registry.Register<Pipe>("Pipe", ReadPipe);
  registry.Register<PistonLogic>("PistonLogic", ReadPistons);
  registry.Register<LiquidEmitter>("LiquidEmitter", ReadEmitter);
  registry.Register<BoardCell>("BoardCell", ReadCell);
}

// A template without a Building is left unchanged.
void BindBuildingTemplate(GameObject& templateRoot, const BuildingPrefab& info) {
  if (auto* building = templateRoot.GetComponent<Building>()) building->buildingData = info.buildingData;
}

}  // namespace pg
