// The projectile templates and the projectile pool's list: one template per kind,
// the physics parts every projectile relies on, its look per rarity, and one pool
// entry per kind.
#include <fmt/format.h>

#include "game/content/content_loader_impl.h"
#include "game/content/content_paths.h"
#include "game/content/projectile_kinds.h"
#include "game/content/rarity.h"

namespace pg {
namespace {

std::string KindList() {
  std::string kinds;
  for (std::string_view k : kProjectileKinds) kinds += (kinds.empty() ? "" : ", ") + std::string(k);
  return kinds;
}

}  // namespace

void ContentLoader::ReadProjectilePrefab(const PrefabRecord& record, ProjectilePrefab& out) {
  const PrefabComponent* projectile = nullptr;
  for (const PrefabComponent& c : record.root.components) {
    if (!IsProjectileKind(c.type)) continue;
    if (projectile)
      throw ContentError(record.file, c.path + ".component", "a second projectile kind; a template has one");
    projectile = &c;
  }
  if (!projectile)
    throw ContentError(record.file, "components",
                       "no projectile component on the root (one of " + KindList() + ")");
  out.kind = projectile->type;
  // The pool keeps one pool per kind, filled from one template.
  for (const ProjectilePrefab* other : db_->All<ProjectilePrefab>())
    if (other->kind == out.kind)
      throw ContentError(record.file, projectile->path + ".component",
                         out.kind + " is already the projectile of " + other->record->file +
                             "; there is one template per projectile kind");

  // The projectile finds its body and collider on its own object and moves the
  // body by velocity; a dynamic body would be pushed about by what it touches.
  const PrefabComponent* body = record.root.FindComponent("Rigidbody2D");
  if (!body)
    throw ContentError(record.file, "components",
                       "no Rigidbody2D on the root; a projectile flies by its body");
  const JsonReader bodyFields = body->Reader(record.file);
  if (bodyFields.String("bodyType", "Dynamic") != "Kinematic")
    bodyFields.FailAt("bodyType", "must be Kinematic: projectiles move by velocity and are never pushed");
  if (!record.root.FindComponent("CircleCollider2D") && !record.root.FindComponent("BoxCollider2D"))
    throw ContentError(
        record.file, "components",
        "no CircleCollider2D or BoxCollider2D on the root; a projectile hits through its collider");

  const JsonReader r = projectile->Reader(record.file);
  // The rarity lookups fall back to the first entry, so there must be one.
  const JsonReader entries = r["rarityVisualEntries"];
  if (entries.size() == 0) entries.Fail("needs at least one entry: a rarity without one takes the first");
  std::vector<Rarity> seen;
  for (size_t i = 0; i < entries.size(); ++i) {
    const JsonReader entry = entries[i];
    const Rarity rarity = entry["rarity"].AsEnum<Rarity>();
    for (Rarity earlier : seen)
      if (earlier == rarity)
        entry["rarity"].Fail(std::string(EnumName(rarity)) +
                             " has an entry already; only the first would be used");
    seen.push_back(rarity);
    if (entry["visualObject"].AsString().empty()) entry["visualObject"].Fail("must name a sprite");
    entry["trailColor"].AsColor();
    entry.RejectUnread();
  }

  // The rarity tint rewrites the first two colour keys of the trail's gradient.
  if (auto trail = r.Find("trailRenderer")) {
    const PrefabNode* node = record.root.FindChild(trail->AsString());
    const PrefabComponent* renderer = node ? node->FindComponent("TrailRenderer") : nullptr;
    if (!renderer) trail->Fail("names no object with a TrailRenderer");
    const JsonReader trailFields = renderer->Reader(record.file);
    auto gradient = trailFields.Find("colorGradient");
    if (!gradient || gradient->size() < 2)
      trailFields.FailAt("colorGradient",
                         "needs at least two colour keys: the rarity colour is written into keys 0 and 1");
  }
}

void ContentLoader::LoadProjectilePools() {
  const std::string file(content_paths::kProjectilePoolsFile);
  ++db_->fileCount_;
  try {
    const nlohmann::json document = ParseJsonText(ReadTextFile(folders_.root() / file, file), file);
    const JsonReader r(document, file);
    const std::string folder = ResourceFolders::FolderOf(content_paths::kProjectiles);
    const JsonReader pools = r["pools"];
    std::vector<ProjectilePoolEntry> list;
    for (size_t i = 0; i < pools.size(); ++i) {
      const JsonReader entry = pools[i];
      const std::string name = entry["template"].AsString();
      const ProjectilePrefab* projectile = db_->Find<ProjectilePrefab>(folder + "/" + name);
      // A template that failed to load has its own error.
      if (!projectile && errors_.HasErrorIn(folder + "/" + name + ".json")) return;
      if (!projectile) entry["template"].Fail("no template '" + Clip(name) + "' in " + folder);
      for (const ProjectilePoolEntry& earlier : list)
        if (earlier.projectile->kind == projectile->kind)
          entry["template"].Fail(projectile->kind + " has a pool already; the pool keeps one per kind");
      const int startSize = entry.Int("startSize", 0);
      if (startSize < 0) entry.FailAt("startSize", "must be 0 or more");
      entry.RejectUnread();
      list.push_back({projectile, startSize});
    }
    // Templates have one kind each, so a pool per kind lists every template.
    for (std::string_view kind : kProjectileKinds) {
      bool found = false;
      for (const ProjectilePoolEntry& entry : list) found = found || entry.projectile->kind == kind;
      if (!found) pools.Fail(fmt::format("has no pool for {}: its shooter would have nothing to fire", kind));
    }
    r.RejectUnread();
    db_->projectilePools_ = std::move(list);
  } catch (const ContentError& e) {
    errors_.Add(e);
  }
}

}  // namespace pg
