/*
 * Turns the JSON chest table into ChestData records, stopping at the first fault. Loading reads
 * the file, parses the text and hands the document to ParseChestTable, which checks each entry as
 * it is read and then the table as a whole.
 */
#include "game/progression/chest_table.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/json_reader.h"
#include "engine/content/resource_folders.h"

namespace pg {
namespace {

// Large enough for any chest, small enough that scaling by a card level stays an int.
constexpr int kMaxAmount = 1000000;

int ReadInt(const JsonReader& entry, std::string_view key, int min, int max) {
  const JsonReader field = entry[key];
  const int value = field.AsInt();
  // Both bounds are inclusive.
  if (value < min || value > max)
    field.Fail(std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  return value;
}

std::string ReadSprite(const JsonReader& entry, std::string_view key) {
  const JsonReader field = entry[key];
  std::string name = field.AsString();
  if (name.empty()) field.Fail("expected a sprite name");
  return name;
}

}  // namespace

std::vector<ChestData> ParseChestTable(const nlohmann::json& document, const std::string& file) {
  const JsonReader root(document, file);
  const JsonReader list = root["chests"];
  std::vector<ChestData> chests;
  std::set<int> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const JsonReader entry = list[i];
    ChestData chest;
    chest.index = ReadInt(entry, "index", 0, kChestCount - 1);
    // The insert reports false for an index already present, so a duplicate fails at its second
    // entry.
    if (!seen.insert(chest.index).second)
      entry.FailAt("index", "chest " + std::to_string(chest.index) + " is listed twice");
    chest.art = ReadSprite(entry, "art");
    chest.artOpened = ReadSprite(entry, "artOpened");
    chest.gold = ReadInt(entry, "gold", 0, kMaxAmount);
    chest.cardPieces = ReadInt(entry, "cardPieces", 0, kMaxAmount);
    chest.maxDifferentCards = ReadInt(entry, "maxDifferentCards", 1, kMaxAmount);
    chests.push_back(std::move(chest));
  }
  // Indexes are limited to 0 to 5 and duplicates refused, so finding all six proves the table
  // holds exactly six chests.
  for (int index = 0; index < kChestCount; ++index)
    if (!seen.count(index)) list.Fail("chest " + std::to_string(index) + " is missing");
  // Has to follow every read above, since a field counts as unread until then.
  root.RejectUnread();
  return chests;
}

std::vector<ChestData> LoadChestTable(const std::filesystem::path& assetsRoot, std::string_view file) {
  const std::string name(file);
  const nlohmann::json document = ParseJsonText(ReadTextFile(assetsRoot / name, name), name);
  return ParseChestTable(document, name);
}

}  // namespace pg
