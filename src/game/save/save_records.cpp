#include "game/save/save_records.h"

#include <nlohmann/json.hpp>

namespace pg::save_records {
namespace {

// Reads one field when present; a wrong type throws (the record is unparsable).
template <class T>
void Field(const nlohmann::json& j, const char* name, T& out) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record is not an object", &j);
  auto it = j.find(name);
  if (it != j.end()) it->get_to(out);
}

}  // namespace

void to_json(nlohmann::json& j, const Currency& r) {
  j = {{"coin", r.coin}, {"gold", r.gold}, {"diamond", r.diamond}};
}
void from_json(const nlohmann::json& j, Currency& r) {
  Field(j, "coin", r.coin);
  Field(j, "gold", r.gold);
  Field(j, "diamond", r.diamond);
}

void to_json(nlohmann::json& j, const Card& r) {
  j = {{"id", r.id},
       {"level", r.level},
       {"totalPieces", r.totalPieces},
       {"unusedPieces", r.unusedPieces},
       {"isEquipped", r.isEquipped},
       {"equippedPosition", r.equippedPosition}};
}
void from_json(const nlohmann::json& j, Card& r) {
  Field(j, "id", r.id);
  Field(j, "level", r.level);
  Field(j, "totalPieces", r.totalPieces);
  Field(j, "unusedPieces", r.unusedPieces);
  Field(j, "isEquipped", r.isEquipped);
  Field(j, "equippedPosition", r.equippedPosition);
}

void to_json(nlohmann::json& j, const Cards& r) { j = {{"weaponCards", r.weaponCards}}; }
void from_json(const nlohmann::json& j, Cards& r) { Field(j, "weaponCards", r.weaponCards); }

void to_json(nlohmann::json& j, const Progress& r) {
  j = {{"currentLevelIndex", r.currentLevelIndex},
       {"currentLevelProgressPercentage", r.currentLevelProgressPercentage},
       {"currentWallLevel", r.currentWallLevel},
       {"currentEnvironmentIndex", r.currentEnvironmentIndex}};
}
void from_json(const nlohmann::json& j, Progress& r) {
  Field(j, "currentLevelIndex", r.currentLevelIndex);
  Field(j, "currentLevelProgressPercentage", r.currentLevelProgressPercentage);
  Field(j, "currentWallLevel", r.currentWallLevel);
  Field(j, "currentEnvironmentIndex", r.currentEnvironmentIndex);
}

void to_json(nlohmann::json& j, const Difficulty& r) {
  j = {{"difficulty", r.difficulty},
       {"winStreak", r.winStreak},
       {"difficultyPerUpgrade", r.difficultyPerUpgrade},
       {"targetWallLevel", r.targetWallLevel}};
}
void from_json(const nlohmann::json& j, Difficulty& r) {
  Field(j, "difficulty", r.difficulty);
  Field(j, "winStreak", r.winStreak);
  Field(j, "difficultyPerUpgrade", r.difficultyPerUpgrade);
  Field(j, "targetWallLevel", r.targetWallLevel);
}

void to_json(nlohmann::json& j, const Tutorial& r) {
  j = {{"completedTutorials", r.completedTutorials},
       {"hasCompletedTutorialLevel", r.hasCompletedTutorialLevel}};
}
void from_json(const nlohmann::json& j, Tutorial& r) {
  Field(j, "completedTutorials", r.completedTutorials);
  Field(j, "hasCompletedTutorialLevel", r.hasCompletedTutorialLevel);
}

void to_json(nlohmann::json& j, const Settings& r) {
  j = {{"sfxSettingValue", r.sfxSettingValue}, {"hapticSettingValue", r.hapticSettingValue}};
}
void from_json(const nlohmann::json& j, Settings& r) {
  Field(j, "sfxSettingValue", r.sfxSettingValue);
  Field(j, "hapticSettingValue", r.hapticSettingValue);
}

}  // namespace pg::save_records
