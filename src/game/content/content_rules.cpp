// Rules over the whole content set: what one part of the game expects to find in
// another part's files.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "game/content/content_loader_impl.h"
#include "game/content/content_paths.h"

namespace pg {
namespace {

// Turns an asset back into the JSON file it was read from, for error messages. It relies on
// asset.name being the file name without its extension, so an asset named Board_1 gives the
// folder, a slash and Board_1.json.
std::string FileOf(std::string_view resourcePath, const DataAsset& asset) {
  return ResourceFolders::FolderOf(resourcePath) + "/" + asset.name + ".json";
}

std::string Name(Enums::Location l) { return std::string(EnumName(l)); }

// Pieces the shop's fixed offers name while the tutorials run, and the weapons
// the first run equips or the shop guarantees.
constexpr std::array<std::string_view, 3> kTutorialNormalPipes = {
    "Pipe_Round_Left-Top_Normal", "Pipe_Round_Bottom-Left_Normal", "Pipe_Round_Top-Right_Normal"};
// Each pair is a template ID and the reason it is required. CheckNamedTemplates matches the first
// exactly and appends the second to its error, so the reason has to read on after a semicolon.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kNamedWeapons = {{
    {"Pebble Popper", "the first run equips it and the tutorials offer it"},
    {"Boomber", "the first run equips it and the tutorials offer it"},
    {"Sizzle Beam", "the shop guarantees it in the first offer of level index 2"},
}};
// Each side is tested by itself, so one weapon pipe open to both Top and Left meets the two
// requirements.
constexpr std::array<Enums::Location, 2> kTutorialWeaponPipeSides = {Enums::Location::Top,
                                                                     Enums::Location::Left};
// Cells the board tutorials place pieces on; the tutorial level's board keeps them free.
constexpr std::array<int, 7> kTutorialCells = {1, 7, 11, 12, 13, 16, 17};

// False for an empty list, so a folder without pipes is reported just like one whose pipes all
// face other ways.
bool AnyPipeOpensTo(const std::vector<const PipePrefab*>& pipes, Enums::Location side) {
  return std::any_of(pipes.begin(), pipes.end(),
                     [&](const PipePrefab* p) { return p->EdgeLocationsIncludes(side); });
}

// Checks that a battle on each board can begin: a source pipe must open to the water exit, and so
// must a weapon pipe. The second test runs only when the first passes, so a board adds at most one
// error.
void CheckBoards(const ContentDatabase& db, ContentErrorList& errors) {
  using namespace content_paths;
  const auto& sources = db.LoadAll<PipePrefab>(kInitPipes);
  const auto& weaponPipes = db.LoadAll<PipePrefab>(kWeaponPipes);
  for (const BoardDataSO* board : db.All<BoardDataSO>()) {
    const std::string exit = Name(board->waterExitLocation);
    if (!AnyPipeOpensTo(sources, board->waterExitLocation))
      errors.Add({FileOf(kBoardData, *board), "waterExitLocation",
                  "no source pipe in " + ResourceFolders::FolderOf(kInitPipes) + " opens to the " + exit});
    else if (!AnyPipeOpensTo(weaponPipes, board->waterExitLocation))
      errors.Add({FileOf(kBoardData, *board), "waterExitLocation",
                  "no weapon pipe in " + ResourceFolders::FolderOf(kWeaponPipes) + " opens to the " + exit +
                      "; a battle's first offer needs one that fits the source"});
  }
}

// Reports enemies that a wave would really spawn but whose race folder holds no template for them.
// It expands each wave with the same Instantiate and GetCountFor calls that
// LevelDataSO::HasValidBossSetup uses. Wave archetypes are dereferenced unchecked, so the levels
// must already have their references resolved.
void CheckLevelEnemies(const ContentDatabase& db, ContentErrorList& errors) {
  using namespace content_paths;
  for (const LevelDataSO* level : db.All<LevelDataSO>()) {
    const std::string raceFolder = EnemyFolder(level->enemyRace);
    const auto& templates = db.LoadAll<EnemyPrefab>(raceFolder);
    for (size_t w = 0; w < level->waves.size(); ++w) {
      const WaveInstanceData& wave = level->waves[w];
      for (const EnemyGroup& group : wave.archetype->Instantiate(wave.totalEnemies)) {
        // Running total of the enemies given to earlier entries of this group. GetCountFor takes
        // it together with the entry index, so the entries must be visited in order and the total
        // starts again at 0 for the next group.
        int allocated = 0;
        for (size_t i = 0; i < group.entries.size(); ++i) {
          const int count = group.GetCountFor(group.entries[i], allocated, static_cast<int>(i));
          // Must come before the skip below: entries that already have a template still use up
          // part of the group, and leaving them out would change the counts of the entries after
          // them.
          allocated += count;
          const EnemyType type = group.entries[i].enemyType;
          // An entry that gets no enemies needs no template, so a type listed in the archetype is
          // accepted as long as this wave's total gives it none.
          if (count <= 0 || std::any_of(templates.begin(), templates.end(),
                                        [&](const EnemyPrefab* e) { return e->type == type; }))
            continue;
          errors.Add({FileOf(kLevelData, *level), "waves[" + std::to_string(w) + "].archetype",
                      "'" + wave.archetype->name + "' spawns " + std::string(EnumName(type)) + ", but " +
                          ResourceFolders::FolderOf(raceFolder) + " has no " + std::string(EnumName(type)) +
                          " template"});
        }
      }
    }
  }
}

// Matches cards and weapon templates in both directions, then looks for clashing unlock levels. A
// card finds its template by ID text, while a template finds its card by pointer, so it must refer
// to the very asset in the card list and not to another with an equal id.
void CheckWeaponCards(const ContentDatabase& db, ContentErrorList& errors) {
  using namespace content_paths;
  const std::string lists(kContentListsFile);
  const auto& cards = db.weaponDataObjects();
  // Without cards the whole check is skipped; otherwise every weapon template would be reported as
  // having no card.
  if (cards.empty()) return;
  const auto& templates = db.All<WeaponPrefab>();
  for (size_t i = 0; i < cards.size(); ++i)
    if (std::none_of(templates.begin(), templates.end(),
                     [&](const WeaponPrefab* t) { return t->ID == cards[i]->id; }))
      errors.Add({lists, "weaponDataObjects[" + std::to_string(i) + "]",
                  "no template in " + ResourceFolders::FolderOf(kWeapons) + " has the ID '" +
                      Clip(cards[i]->id) + "'"});
  // A weapon without a card has no level to read its damage from.
  for (const WeaponPrefab* t : templates)
    if (std::find(cards.begin(), cards.end(), t->weaponData()) == cards.end())
      errors.Add({t->record->file, t->record->root.FindComponent("Weapon")->path + ".buildingData",
                  "'" + t->weaponData()->name + "' is not in " + lists +
                      " weaponDataObjects, so the weapon has no card"});
  // Of two locked weapons with one unlock level only the later in card order unlocks.
  std::map<int, const WeaponDataSO*> unlocks;
  for (const WeaponDataSO* card : cards) {
    // A card with a starting level above 0 is not locked, so its unlockAtLevel may repeat another
    // card's.
    if (card->startingLevel > 0) continue;
    // emplace keeps the first card of a level and leaves the map unchanged for later ones. If
    // cards A, B and C are all locked until level 5, B and C each get an error and both name A.
    auto [it, fresh] = unlocks.emplace(card->unlockAtLevel, card);
    if (!fresh)
      errors.Add({FileOf(kWeaponData, *card), "unlockAtLevel",
                  fmt::format("'{}' also unlocks at level {}; only one of two locked weapons with the "
                              "same level ever unlocks",
                              Clip(it->second->id), card->unlockAtLevel)});
  }
}

// Looks for the pieces and weapons that game code asks for by name or by side. No single file is
// at fault when one is missing, so these errors name the folder and leave the field empty.
void CheckNamedTemplates(const ContentDatabase& db, ContentErrorList& errors) {
  using namespace content_paths;
  const auto& normal = db.LoadAll<PipePrefab>(kNormalPipes);
  for (std::string_view id : kTutorialNormalPipes)
    if (std::none_of(normal.begin(), normal.end(), [&](const PipePrefab* p) { return p->ID == id; }))
      errors.Add({ResourceFolders::FolderOf(kNormalPipes), "",
                  "no pipe has the ID '" + std::string(id) + "'; the tutorial offers name it"});
  const auto& weaponPipes = db.LoadAll<PipePrefab>(kWeaponPipes);
  for (Enums::Location side : kTutorialWeaponPipeSides)
    if (!AnyPipeOpensTo(weaponPipes, side))
      errors.Add({ResourceFolders::FolderOf(kWeaponPipes), "",
                  "no weapon pipe opens to the " + Name(side) + "; the first-merge tutorial offers one"});
  const auto& weapons = db.All<WeaponPrefab>();
  for (const auto& [id, why] : kNamedWeapons) {
    const std::string_view wanted = id;  // clang 14 cannot capture a structured binding
    if (std::none_of(weapons.begin(), weapons.end(), [&](const WeaponPrefab* w) { return w->ID == wanted; }))
      errors.Add({ResourceFolders::FolderOf(kWeapons), "",
                  "no weapon template has the ID '" + std::string(id) + "'; " + std::string(why)});
  }
}

// Only the board of the first level in database order is checked, since that is the level the
// tutorials run on. With no levels there is nothing to check.
void CheckTutorialBoard(const ContentDatabase& db, ContentErrorList& errors) {
  if (db.levels().empty()) return;
  const BoardDataSO& board = *db.levels().front()->boardData;
  for (int cell : kTutorialCells) {
    // The bounds test has to come first because operator[] does not check its index. On a board of
    // 12 cells, indices 1, 7 and 11 can pass, and 12 is then reported as missing rather than read
    // past the end.
    if (cell < static_cast<int>(board.cells.size()) &&
        board.cells[static_cast<size_t>(cell)] == BoardCellType::Normal)
      continue;
    errors.Add(
        {FileOf(content_paths::kBoardData, board), "cells[" + std::to_string(cell) + "]",
         "the tutorial level's board needs a free Normal cell here: the board tutorials place pieces on "
         "cells 1, 7, 11, 12, 13, 16 and 17"});
    // One error per board is enough, as its message already lists all the cells the tutorials
    // need.
    return;
  }
}

}  // namespace

// The checks are independent and append to the same list, so one run reports the problems of all
// five, in this order. Errors already in the list are kept.
void CheckContentRules(const ContentDatabase& db, ContentErrorList& errors) {
  CheckBoards(db, errors);
  CheckLevelEnemies(db, errors);
  CheckWeaponCards(db, errors);
  CheckNamedTemplates(db, errors);
  CheckTutorialBoard(db, errors);
}

}  // namespace pg
