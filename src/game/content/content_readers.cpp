// The readers of the data assets: JSON fields to ...SO fields, with the rules each
// file must keep on its own.
#include <fmt/format.h>

#include <set>
#include <type_traits>

#include "game/content/content_loader_impl.h"
#include "game/content/content_paths.h"

namespace pg {
namespace {

std::string Str(int v) { return std::to_string(v); }
std::string Str(float v) {
  // to_string writes six decimals, which are trimmed for messages: 0.5 goes from "0.500000" to
  // "0.5", and 2 from "2.000000" through "2." to "2".
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// T is deduced from min and picks the accessor: an int bound reads the field with AsInt, a float
// bound with AsFloat. FloatAtLeast declares min as float, so a caller's plain 0 still reads a
// float.
template <class T>
T AtLeast(const JsonReader& field, T min) {
  T v;
  if constexpr (std::is_same_v<T, int>)
    v = field.AsInt();
  else
    v = field.AsFloat();
  // The bound itself passes: with min 1, a 1 is accepted and a 0 is refused.
  if (v < min) field.Fail("must be at least " + Str(min) + ", found " + Str(v));
  return v;
}

// An absent key gives the fallback, which is not compared with min; only a value from the file is.
int IntAtLeast(const JsonReader& r, std::string_view key, int fallback, int min) {
  auto field = r.Find(key);
  return field ? AtLeast(*field, min) : fallback;
}

int RequiredIntAtLeast(const JsonReader& r, std::string_view key, int min) { return AtLeast(r[key], min); }

float FloatAtLeast(const JsonReader& r, std::string_view key, float fallback, float min) {
  auto field = r.Find(key);
  return field ? AtLeast(*field, min) : fallback;
}

float PositiveFloat(const JsonReader& field) {
  const float v = field.AsFloat();
  // Written as a negated comparison so that a NaN is refused too; v <= 0 would let it through.
  if (!(v > 0)) field.Fail("must be above 0, found " + Str(v));
  return v;
}

float PositiveFloat(const JsonReader& r, std::string_view key, float fallback) {
  auto field = r.Find(key);
  return field ? PositiveFloat(*field) : fallback;
}

Gradient ReadGradient(const JsonReader& r) {
  Gradient g;
  // Compares a key with the one before it in the same list, or with 0 for the first. Equal times
  // pass: 0, 0.5, 0.5, 1 is accepted, while 0, 0.6, 0.5 fails at the third key.
  auto readTime = [](const JsonReader& key, float previous) {
    const float t = key["time"].AsFloat();
    if (t < 0 || t > 1) key["time"].Fail("must be from 0 to 1, found " + Str(t));
    if (t < previous) key["time"].Fail("keys must be in time order");
    return t;
  };
  if (auto keys = r.Find("colorKeys")) {
    for (size_t i = 0; i < keys->size(); ++i) {
      JsonReader k = (*keys)[i];
      g.colorKeys.push_back(
          {k["color"].AsColor(), readTime(k, g.colorKeys.empty() ? 0 : g.colorKeys.back().time)});
    }
  }
  // Alpha times are compared with earlier alpha keys only, so the two lists may differ in length
  // and in their times.
  if (auto keys = r.Find("alphaKeys")) {
    for (size_t i = 0; i < keys->size(); ++i) {
      JsonReader k = (*keys)[i];
      const float alpha = k["alpha"].AsFloat();
      if (alpha < 0 || alpha > 1) k["alpha"].Fail("must be from 0 to 1, found " + Str(alpha));
      g.alphaKeys.push_back({alpha, readTime(k, g.alphaKeys.empty() ? 0 : g.alphaKeys.back().time)});
    }
  }
  return g;
}

}  // namespace

void ContentLoader::ReadRarity(const JsonReader& r, RaritySO& out) {
  out.rarity = r["rarity"].AsEnum<Rarity>();
  // Only rarities stored so far are compared, so when two files claim the same one, the file read
  // later gets the error.
  for (const RaritySO* other : db_->All<RaritySO>())
    if (other->rarity == out.rarity)
      r["rarity"].Fail(std::string(EnumName(out.rarity)) + " already has its colours in " + other->name);
  out.baseColor = r["baseColor"].AsColor();
  out.inlineColor = r["inlineColor"].AsColor();
  out.backColor = r["backColor"].AsColor();
  out.laserColorMuzzle = r["laserColorMuzzle"].AsColor();
  out.laserColorEnd = r["laserColorEnd"].AsColor();
  out.weaponBgSprite = r.String("weaponBgSprite", "");
}

void ContentLoader::ReadEnemyData(const JsonReader& r, EnemyDataSO& out) {
  // Every value is authored: none has a default.
  out.rewardAmount = RequiredIntAtLeast(r, "rewardAmount", 0);
  out.health = RequiredIntAtLeast(r, "health", 1);
  out.healthGrowPerCP = r["healthGrowPerCP"].AsInt();
  out.healthScaleMultiplier = r["healthScaleMultiplier"].AsFloat();
  // Negative damage would heal the wall.
  out.damage = RequiredIntAtLeast(r, "damage", 0);
  out.damageGrowPerCP = RequiredIntAtLeast(r, "damageGrowPerCP", 0);
  out.damageScaleMultiplier = r["damageScaleMultiplier"].AsFloat();
  out.attackInterval = PositiveFloat(r["attackInterval"]);
  out.moveSpeed = PositiveFloat(r["moveSpeed"]);
  out.range = PositiveFloat(r["range"]);  // at 0 an enemy would never be near enough to attack
}

void ContentLoader::ReadPipeData(const JsonReader& r, PipeDataSO& out) {
  out.cost = IntAtLeast(r, "cost", 0, 0);
}

void ContentLoader::ReadWeaponData(const JsonReader& r, WeaponDataSO& out) {
  out.id = r["id"].AsString();
  if (out.id.empty()) r["id"].Fail("must not be empty: it is the weapon's card id");
  // Ids must be unique as well as file names. This file is not stored yet, so it cannot clash with
  // itself.
  for (const WeaponDataSO* other : db_->All<WeaponDataSO>())
    if (other->id == out.id)
      r["id"].Fail(fmt::format("'{}' is already the id of {}", Clip(out.id), other->name));
  out.description = r.String("description", "");
  out.cost = IntAtLeast(r, "cost", 0, 0);
  out.startingLevel = IntAtLeast(r, "startingLevel", 0, 0);
  out.damage = IntAtLeast(r, "damage", 0, 0);
  out.damagePerLevel = IntAtLeast(r, "damagePerLevel", 0, 0);
  out.attackSpeed = PositiveFloat(r, "attackSpeed", 1);  // charges per second; the card shows 1 / speed
  out.attackRange = PositiveFloat(r, "attackRange", 100);
  // With 0 as the least value, GetAttackSpeed multiplies by 1 or more, so extra pistons cannot
  // slow a weapon down.
  out.multiWeaponPipeAttackSpeedIncrease = IntAtLeast(r, "multiWeaponPipeAttackSpeedIncrease", 50, 0);
  out.icon = r.String("icon", "");
  if (auto g = r.Find("backgroundColor")) out.backgroundColor = ReadGradient(*g);
  out.unlockAtLevel = IntAtLeast(r, "unlockAtLevel", 0, 0);
  out.targetType = r.Enum("targetType", TargetSelectionType::CLOSEST);
}

void ContentLoader::ReadBoard(const JsonReader& r, BoardDataSO& out) {
  constexpr int kMaxSide = 32;
  // An absent side becomes 4, which is within the limit, so the Fail calls below are reached only
  // for keys that exist. With both sides from 1 to 32 there are at most 1024 cells, and the int
  // arithmetic on cell ids further down cannot overflow.
  out.Width = IntAtLeast(r, "Width", 4, 1);
  out.Height = IntAtLeast(r, "Height", 4, 1);
  if (out.Width > kMaxSide) r["Width"].Fail("must be at most " + Str(kMaxSide));
  if (out.Height > kMaxSide) r["Height"].Fail("must be at most " + Str(kMaxSide));
  out.waterExitLocation = r.Enum("waterExitLocation", Enums::Location::Right);

  const JsonReader cells = r["cells"];
  const size_t n = static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height);
  if (cells.size() != n)
    cells.Fail("has " + std::to_string(cells.size()) + " entries; Width x Height is " + Str(out.Width) +
               " x " + Str(out.Height) + " = " + std::to_string(n));
  // -1 stands for no Init cell seen yet; 0 would not do, because cell 0 can be the source.
  int source = -1;
  out.cells.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const BoardCellType type = cells[i].AsEnum<BoardCellType>();
    if (type != BoardCellType::None && type != BoardCellType::Normal && type != BoardCellType::Init)
      cells[i].Fail("a layout cell is None, Normal or Init; " + std::string(EnumName(type)) +
                    (type == BoardCellType::Weapon ? " is a state set while playing" : " lies off the grid"));
    if (type == BoardCellType::Init) {
      if (source >= 0)
        cells[i].Fail("a second Init cell; the board has one liquid source, at cell " + Str(source));
      source = static_cast<int>(i);
    }
    out.cells.push_back(type);
  }
  if (source < 0) cells.Fail("no Init cell: the board needs one for its liquid source");

  // The source feeds the cell beside it on the exit side: that cell must exist and
  // take a pipe, or no chain can ever start.
  const int c = source % out.Width, row = source / out.Width;
  // On a board 4 wide, source 6 is column 2, row 1. Right leads to column 3, row 1, which is cell
  // 7; Top leads to column 2, row 2, which is cell 10.
  int nc = c, nr = row;
  switch (out.waterExitLocation) {
    case Enums::Location::Bottom:
      --nr;
      break;
    case Enums::Location::Top:
      ++nr;
      break;
    case Enums::Location::Left:
      --nc;
      break;
    case Enums::Location::Right:
      ++nc;
      break;
  }
  const std::string exit(EnumName(out.waterExitLocation));
  // Column and row are tested separately because the flat id hides a step over a side edge: on a
  // board 4 wide, going Right from cell 7 would give 8, the first cell of the next row up.
  if (nc < 0 || nc >= out.Width || nr < 0 || nr >= out.Height)
    r["waterExitLocation"].Fail("the source at cell " + Str(source) + " exits " + exit + ", off the grid");
  const int fed = nr * out.Width + nc;
  if (out.cells[static_cast<size_t>(fed)] != BoardCellType::Normal)
    r["waterExitLocation"].Fail(
        "the source at cell " + Str(source) + " exits " + exit + " into cell " + Str(fed) + ", which is " +
        std::string(EnumName(out.cells[static_cast<size_t>(fed)])) + "; it must be a Normal cell");
}

void ContentLoader::ReadArchetype(const JsonReader& r, WaveArchetypeSO& out) {
  const JsonReader groups = r["groups"];
  if (groups.size() == 0) groups.Fail("must hold at least one group");
  for (size_t i = 0; i < groups.size(); ++i) {
    const JsonReader g = groups[i];
    EnemyGroupArchetype group;
    // The weight and both delays may be 0 but not negative, while the number spawned together must
    // be at least 1.
    group.weight = FloatAtLeast(g, "weight", 1, 0);
    group.delayBeforeGroup = FloatAtLeast(g, "delayBeforeGroup", 0, 0);
    group.delayBetweenEnemies = FloatAtLeast(g, "delayBetweenEnemies", 0.2f, 0);
    group.numOfEnemiesSpawnAtTheSameTime = IntAtLeast(g, "numOfEnemiesSpawnAtTheSameTime", 1, 1);
    // A group without entries would count enemies it never spawns (and the home
    // screen previews the first entry of the first group).
    const JsonReader entries = g["entries"];
    if (entries.size() == 0) entries.Fail("must hold at least one enemy type");
    for (size_t k = 0; k < entries.size(); ++k) {
      const JsonReader e = entries[k];
      // Both fields are optional: an entry that names neither is Melee with weight 1.
      group.entries.push_back({e.Enum("enemyType", EnemyType::Melee), FloatAtLeast(e, "weight", 1, 0)});
    }
    out.groups.push_back(std::move(group));
  }
}

void ContentLoader::ReadLevel(const JsonReader& r, LevelDataSO& out) {
  // A board that failed to load gives null here, and reading goes on to find this file's own
  // errors. LoadDataFolder then drops the level, so the null never reaches the database.
  out.boardData = Resolve<BoardDataSO>(r["boardData"], content_paths::kBoardData);
  out.enemyRace = r.Enum("enemyRace", EnemyRace::Humans);
  const JsonReader waves = r["waves"];
  if (waves.size() == 0) waves.Fail("must hold at least one wave");
  for (size_t i = 0; i < waves.size(); ++i) {
    const JsonReader w = waves[i];
    if (!w.Has("archetype"))
      w.FailAt("archetype", "missing: a wave without a template spawns nothing and never ends");
    WaveInstanceData wave;
    wave.archetype = Resolve<WaveArchetypeSO>(w["archetype"], content_paths::kWaveArchetypes);
    wave.totalEnemies = IntAtLeast(w, "totalEnemies", 1, 1);
    out.waves.push_back(wave);
  }

  // A template that failed to load has left a null archetype in out.waves, which the loops below
  // would dereference.
  if (missingDependency_) return;  // the boss rule needs every template

  // A level that has a boss anywhere must have exactly one, in its last wave.
  bool anyBoss = false;
  for (const WaveInstanceData& w : out.waves)
    for (const EnemyGroupArchetype& g : w.archetype->groups)
      for (const EnemyTypeWeight& e : g.entries) anyBoss = anyBoss || e.IsBoss();
  std::string bossError;
  // A level without any boss entry skips the check. Otherwise bossError carries the text that both
  // messages below start with.
  if (anyBoss && !out.HasValidBossSetup(bossError)) {
    // The list cannot be empty here, so the subtraction does not wrap. The search puts the error
    // on the earliest wave before the last that has a boss entry: with bosses in waves 1 and 2 of
    // 0 to 2, wave 1's archetype is named. A level with a single wave skips the loop.
    const size_t last = out.waves.size() - 1;
    for (size_t i = 0; i < last; ++i)
      for (const EnemyGroupArchetype& g : out.waves[i].archetype->groups)
        for (const EnemyTypeWeight& e : g.entries)
          if (e.IsBoss())
            waves[i]["archetype"].Fail(bossError + " Template '" + out.waves[i].archetype->name +
                                       "' has a boss entry.");
    // Reached only when no earlier wave has a boss entry, because Fail throws. What remains wrong
    // is then the last wave itself, so the error goes to its totalEnemies.
    waves[last]["totalEnemies"].Fail(bossError + " Template '" + out.waves[last].archetype->name + "' over " +
                                     Str(out.waves[last].totalEnemies) + " enemies does not give one boss.");
  }
}

void ContentLoader::LoadLists() {
  const std::string file(content_paths::kContentListsFile);
  ++db_->fileCount_;
  // The flag may still be set from the last file loaded before this one, so it is cleared first.
  missingDependency_ = false;
  try {
    const nlohmann::json document = ParseJsonText(ReadTextFile(folders_.root() / file, file), file);
    const JsonReader r(document, file);

    const JsonReader levels = r["levels"];
    if (levels.size() == 0) levels.Fail("must name at least one level");
    // The three lists are built in locals and moved into the database together at the end, so an
    // error part way leaves all of them empty there. A level may be named more than once, unlike a
    // weapon.
    std::vector<const LevelDataSO*> levelList;
    for (size_t i = 0; i < levels.size(); ++i)
      levelList.push_back(Resolve<LevelDataSO>(levels[i], content_paths::kLevelData));

    const JsonReader weapons = r["weaponDataObjects"];
    if (weapons.size() == 0) weapons.Fail("must name at least one weapon");
    std::vector<const WeaponDataSO*> weaponList;
    for (size_t i = 0; i < weapons.size(); ++i) {
      const WeaponDataSO* w = Resolve<WeaponDataSO>(weapons[i], content_paths::kWeaponData);
      // w is null for a weapon that failed to load. Testing it keeps two such entries, both null,
      // from being taken for a duplicate.
      for (const WeaponDataSO* earlier : weaponList)
        if (w && earlier == w)
          weapons[i].Fail("'" + w->name + "' is listed twice; every weapon has one card");
      weaponList.push_back(w);
    }

    // One colour set per stack height: position k is rarity k.
    const JsonReader rarities = r["rarities"];
    // The count comes from the enum's name table, so a rarity added there also needs an entry in
    // this list.
    const size_t kinds = EnumNames<Rarity>::entries.size();
    if (rarities.size() != kinds)
      rarities.Fail("holds " + std::to_string(rarities.size()) +
                    "; it needs one per rarity, Common to Relic (" + std::to_string(kinds) + ")");
    std::vector<const RaritySO*> rarityList;
    for (size_t i = 0; i < kinds; ++i) {
      const RaritySO* rarity = Resolve<RaritySO>(rarities[i], content_paths::kRarityData);
      // The order of the name table decides which rarity belongs at position i. A null rarity
      // skips the comparison, as its own file already has an error.
      const Rarity expected = EnumNames<Rarity>::entries[i].first;
      if (rarity && rarity->rarity != expected)
        rarities[i].Fail("'" + rarity->name + "' is " + std::string(EnumName(rarity->rarity)) +
                         "; position " + std::to_string(i) + " must be " + std::string(EnumName(expected)));
      rarityList.push_back(rarity);
    }
    // Comes before the check for missing dependencies, so that unread fields are reported even
    // when a reference could not be resolved.
    r.RejectUnread();
    // At least one pointer in the local lists is null at this point; returning keeps it from users
    // of the database, who find the lists empty instead.
    if (missingDependency_) return;
    db_->levels_ = std::move(levelList);
    db_->weaponDataObjects_ = std::move(weaponList);
    db_->rarities_ = std::move(rarityList);
  } catch (const ContentError& e) {
    errors_.Add(e);
  }
}

}  // namespace pg
