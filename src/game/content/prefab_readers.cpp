// The readers of the templates: the lookup keys and data asset of each template,
// read from its gameplay component, with the rules a template must keep.
#include <fmt/format.h>

#include <algorithm>

#include "game/content/content_loader_impl.h"
#include "game/content/content_paths.h"
#include "game/content/shooter_kinds.h"

namespace pg {
namespace {

JsonReader RootComponent(const PrefabRecord& record, std::string_view type) {
  const PrefabComponent* component = record.root.FindComponent(type);
  if (!component)
    throw ContentError(record.file, "components",
                       "no " + std::string(type) + " component on the template's root");
  return component->Reader(record.file);
}

std::string ReadId(const JsonReader& r) {
  std::string id = r["ID"].AsString();
  if (id.empty()) r["ID"].Fail("must not be empty: the shop and the tutorials find templates by it");
  return id;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

void ContentLoader::ReadPipePrefab(const PrefabRecord& record, PipePrefab& out) {
  const JsonReader r = RootComponent(record, "Pipe");
  out.ID = ReadId(r);
  out.pipeType = r["pipeType"].AsEnum<PipeType>();
  const std::string folder = ResourceFolders::FolderOf(content_paths::PipeFolder(folderPipeType_));
  if (out.pipeType != folderPipeType_)
    r["pipeType"].Fail("is " + std::string(EnumName(out.pipeType)) + ", but the template lies in " + folder);

  const JsonReader edges = r["pipeEdgeLocations"];
  for (size_t i = 0; i < edges.size(); ++i)
    out.pipeEdgeLocations.push_back(edges[i].AsEnum<Enums::Location>());
  // The liquid walk keeps no list of visited pipes. It ends only because each pipe
  // leads on through its other opening and only its neighbours in the chain face
  // it; that holds for two distinct openings, and for a source with just its exit.
  if (out.pipeType == PipeType::Init) {
    if (out.pipeEdgeLocations.size() != 1)
      edges.Fail(
          "a source pipe has one opening, its exit; a chain looping back into a second opening would "
          "send the liquid walk round forever");
  } else {
    if (out.pipeEdgeLocations.size() != 2) edges.Fail("a pipe has exactly two openings");
    if (out.pipeEdgeLocations[0] == out.pipeEdgeLocations[1])
      edges.Fail("both openings are " + std::string(EnumName(out.pipeEdgeLocations[0])) +
                 ": the liquid walk would turn back into the pipe it came from and never end");
  }

  // The pipe code tells the source by "_Init" in its ID and bends the liquid of
  // pipes with "Round" in it, so the ID must say what the openings are.
  if (Contains(out.ID, "_Init") != (out.pipeType == PipeType::Init))
    r["ID"].Fail(out.pipeType == PipeType::Init ? "a source pipe's ID must contain \"_Init\""
                                                : "only a source pipe's ID may contain \"_Init\"");
  if (out.pipeType != PipeType::Init) {
    const bool bent = out.pipeEdgeLocations[1] != Enums::GetReverseLocation(out.pipeEdgeLocations[0]);
    if (Contains(out.ID, "Round") != bent)
      r["ID"].Fail(bent ? "a bent pipe's ID must contain \"Round\" (its liquid is turned by it)"
                        : "a straight pipe's ID must not contain \"Round\" (its liquid would be turned)");
  }

  for (const PipePrefab* other : db_->All<PipePrefab>())
    if (other->ID == out.ID)
      r["ID"].Fail(fmt::format("'{}' is already the ID of {}", Clip(out.ID), other->record->file));
  out.buildingData = Resolve<PipeDataSO>(r["buildingData"], content_paths::kPipeData);
}

void ContentLoader::ReadWeaponPrefab(const PrefabRecord& record, WeaponPrefab& out) {
  const JsonReader r = RootComponent(record, "Weapon");
  out.ID = ReadId(r);
  for (const WeaponPrefab* other : db_->All<WeaponPrefab>())
    if (other->ID == out.ID)
      r["ID"].Fail(fmt::format("'{}' is already the ID of {}", Clip(out.ID), other->record->file));
  const WeaponDataSO* data = Resolve<WeaponDataSO>(r["buildingData"], content_paths::kWeaponData);
  if (data && data->id != out.ID)
    r["ID"].Fail("is '" + Clip(out.ID) + "', but its weapon data '" + data->name + "' has the id '" +
                 Clip(data->id) + "'; the card, the shop and the tutorials need them equal");
  out.buildingData = data;

  const PrefabComponent* shooter = nullptr;
  for (const PrefabComponent& c : record.root.components) {
    if (!IsShooterKind(c.type)) continue;
    if (shooter) throw ContentError(record.file, c.path + ".component", "a second shooter; a weapon has one");
    shooter = &c;
  }
  if (!shooter) {
    std::string kinds;
    for (std::string_view k : kShooterKinds) kinds += (kinds.empty() ? "" : ", ") + std::string(k);
    throw ContentError(record.file, "components", "no shooter component (one of " + kinds + ")");
  }
  out.shooterKind = shooter->type;
  // The shooter's class is the weapon's kind: for merging and for the registry,
  // which holds one template per kind.
  for (const WeaponPrefab* other : db_->All<WeaponPrefab>())
    if (other->shooterKind == out.shooterKind)
      throw ContentError(record.file, shooter->path + ".component",
                         out.shooterKind + " is already the shooter of " + other->record->file +
                             "; there is one weapon template per shooter kind");

  if (out.shooterKind == "LaserShooter") {
    const JsonReader laser = shooter->Reader(record.file);
    auto positive = [&](std::string_view key, float fallback) {
      const float v = laser.Float(key, fallback);
      if (!(v > 0)) laser.FailAt(key, "must be above 0");
      return v;
    };
    const float beam = positive("totalTimeFiring", 2);
    const float tick = positive("damageEveryXSeconds", 5);
    if (tick >= beam)
      laser.FailAt("damageEveryXSeconds",
                   fmt::format("the beam lasts {} s and would end before its first damage tick", beam));
  }
}

void ContentLoader::ReadEnemyPrefab(const PrefabRecord& record, EnemyPrefab& out) {
  const JsonReader r = RootComponent(record, "Enemy");
  out.race = r["race"].AsEnum<EnemyRace>();
  if (out.race != folderRace_)
    r["race"].Fail("is " + std::string(EnumName(out.race)) + ", but the template lies in " +
                   ResourceFolders::FolderOf(content_paths::EnemyFolder(folderRace_)));
  out.type = r["type"].AsEnum<EnemyType>();
  for (const EnemyPrefab* other : db_->All<EnemyPrefab>())
    if (other->race == out.race && other->type == out.type)
      r["type"].Fail(std::string(EnumName(out.race)) + " already have a " + std::string(EnumName(out.type)) +
                     " template: " + other->record->file);
  out.stats = Resolve<EnemyDataSO>(r["stats"], content_paths::kEnemyData);
  ReadTemplateAnimators(record, out.animators);
}

}  // namespace pg
