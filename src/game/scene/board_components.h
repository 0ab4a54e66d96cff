#pragma once
// The template factories of the board's components (Pipe, PistonLogic,
// LiquidEmitter, BoardCell): each reads its authored fields; references to
// objects of the template are child paths.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterBoardComponents(ComponentRegistry& registry);

// The fields every building template has (ID, place particles, drag feel, draw
// order); pipe and weapon readers call it.
class Building;
void ReadBuildingFields(Building& building, const JsonReader& fields, const PrefabContext& prefab);

// Binds the data asset the registry resolved for a building template (its price)
// to the template's Building component.
struct BuildingPrefab;
void BindBuildingTemplate(GameObject& templateRoot, const BuildingPrefab& info);

}  // namespace pg
