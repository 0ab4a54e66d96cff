#include "game/progression/chest_table.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace pg {
namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
  throw std::runtime_error(file + ": " + field + ": " + what);
}

int ReadInt(const nlohmann::json& entry, const std::string& file, const std::string& path, const char* key,
            int min, int max) {
  const std::string field = path + "." + key;
  if (!entry.contains(key)) Fail(file, field, "missing");
  const nlohmann::json& v = entry[key];
  if (!v.is_number_integer()) Fail(file, field, "must be a whole number");
  const auto value = v.get<int64_t>();
  if (value < min || value > max)
    Fail(file, field, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  return static_cast<int>(value);
}

std::string ReadSprite(const nlohmann::json& entry, const std::string& file, const std::string& path,
                       const char* key) {
  const std::string field = path + "." + key;
  if (!entry.contains(key)) Fail(file, field, "missing");
  const nlohmann::json& v = entry[key];
  if (!v.is_string() || v.get<std::string>().empty()) Fail(file, field, "must be a sprite name");
  return v.get<std::string>();
}

// Large enough for any chest, small enough that scaling by a card level stays an int.
constexpr int kMaxAmount = 1000000;

}  // namespace

std::vector<ChestData> ParseChestTable(const nlohmann::json& document, const std::string& file) {
  if (!document.is_object()) Fail(file, "(root)", "must be an object");
  if (!document.contains("chests")) Fail(file, "chests", "missing");
  const nlohmann::json& list = document["chests"];
  if (!list.is_array()) Fail(file, "chests", "must be a list");

  static const std::set<std::string> kFields = {"index", "art", "artOpened", "gold", "cardPieces",
                                                "maxDifferentCards"};
  std::vector<ChestData> chests;
  std::set<int> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = "chests[" + std::to_string(i) + "]";
    const nlohmann::json& entry = list[i];
    if (!entry.is_object()) Fail(file, path, "must be an object");
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (!kFields.count(it.key())) Fail(file, path + "." + it.key(), "unknown field");
    ChestData chest;
    chest.index = ReadInt(entry, file, path, "index", 0, kChestCount - 1);
    if (!seen.insert(chest.index).second)
      Fail(file, path + ".index", "chest " + std::to_string(chest.index) + " is listed twice");
    chest.art = ReadSprite(entry, file, path, "art");
    chest.artOpened = ReadSprite(entry, file, path, "artOpened");
    chest.gold = ReadInt(entry, file, path, "gold", 0, kMaxAmount);
    chest.cardPieces = ReadInt(entry, file, path, "cardPieces", 0, kMaxAmount);
    chest.maxDifferentCards = ReadInt(entry, file, path, "maxDifferentCards", 1, kMaxAmount);
    chests.push_back(std::move(chest));
  }
  for (int index = 0; index < kChestCount; ++index)
    if (!seen.count(index)) Fail(file, "chests", "chest " + std::to_string(index) + " is missing");
  return chests;
}

std::vector<ChestData> LoadChestTable(const std::filesystem::path& path) {
  const std::filesystem::path full = path.is_absolute() ? path : std::filesystem::path(PG_ASSETS_DIR) / path;
  const std::string file = path.generic_string();
  std::ifstream in(full, std::ios::binary);
  if (!in) Fail(file, "(file)", "cannot be opened");
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    Fail(file, "(file)", std::string("is not valid JSON: ") + e.what());
  }
  return ParseChestTable(document, file);
}

}  // namespace pg
