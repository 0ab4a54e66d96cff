#include "game/save/save_records.h"

#include <nlohmann/json.hpp>
#include <tuple>

namespace pg::save_records {
namespace {

// One stored field: its name in the file and the member it fills.
template <class Record, class T>
struct Stored {
  const char* name;
  T Record::*member;
};
template <class Record, class T>
constexpr Stored<Record, T> F(const char* name, T Record::*member) {
  return {name, member};
}

// Each record's fields are named once here, so writing and reading cannot drift.
constexpr auto FieldsOf(const Currency*) {
  return std::tuple{F("coin", &Currency::coin), F("gold", &Currency::gold), F("diamond", &Currency::diamond)};
}
constexpr auto FieldsOf(const Card*) {
  return std::tuple{F("id", &Card::id),
                    F("level", &Card::level),
                    F("totalPieces", &Card::totalPieces),
                    F("unusedPieces", &Card::unusedPieces),
                    F("isEquipped", &Card::isEquipped),
                    F("equippedPosition", &Card::equippedPosition)};
}
constexpr auto FieldsOf(const Cards*) { return std::tuple{F("weaponCards", &Cards::weaponCards)}; }
constexpr auto FieldsOf(const Progress*) {
  return std::tuple{F("currentLevelIndex", &Progress::currentLevelIndex),
                    F("currentLevelProgressPercentage", &Progress::currentLevelProgressPercentage),
                    F("currentWallLevel", &Progress::currentWallLevel),
                    F("currentEnvironmentIndex", &Progress::currentEnvironmentIndex)};
}
constexpr auto FieldsOf(const Difficulty*) {
  return std::tuple{F("difficulty", &Difficulty::difficulty), F("winStreak", &Difficulty::winStreak),
                    F("difficultyPerUpgrade", &Difficulty::difficultyPerUpgrade),
                    F("targetWallLevel", &Difficulty::targetWallLevel)};
}
constexpr auto FieldsOf(const Tutorial*) {
  return std::tuple{F("completedTutorials", &Tutorial::completedTutorials),
                    F("hasCompletedTutorialLevel", &Tutorial::hasCompletedTutorialLevel)};
}
constexpr auto FieldsOf(const Settings*) {
  return std::tuple{F("sfxSettingValue", &Settings::sfxSettingValue),
                    F("hapticSettingValue", &Settings::hapticSettingValue)};
}

template <class Record>
void Write(nlohmann::json& j, const Record& r) {
  j = nlohmann::json::object();
  std::apply([&](const auto&... field) { ((j[field.name] = r.*field.member), ...); },
             FieldsOf(static_cast<const Record*>(nullptr)));
}

// A field missing from the file keeps its default; a wrong type throws (the
// record is unparsable).
template <class Record>
void Read(const nlohmann::json& j, Record& r) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record is not an object", &j);
  auto one = [&](const char* name, auto& out) {
    if (auto it = j.find(name); it != j.end()) it->get_to(out);
  };
  std::apply([&](const auto&... field) { (one(field.name, r.*field.member), ...); },
             FieldsOf(static_cast<const Record*>(nullptr)));
}

}  // namespace

void to_json(nlohmann::json& j, const Currency& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Currency& r) { Read(j, r); }
void to_json(nlohmann::json& j, const Card& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Card& r) { Read(j, r); }
void to_json(nlohmann::json& j, const Cards& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Cards& r) { Read(j, r); }
void to_json(nlohmann::json& j, const Progress& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Progress& r) { Read(j, r); }
void to_json(nlohmann::json& j, const Difficulty& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Difficulty& r) { Read(j, r); }
void to_json(nlohmann::json& j, const Tutorial& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Tutorial& r) { Read(j, r); }
void to_json(nlohmann::json& j, const Settings& r) { Write(j, r); }
void from_json(const nlohmann::json& j, Settings& r) { Read(j, r); }

}  // namespace pg::save_records
