/*
 * Converts the save records to and from JSON through one table of fields per record type. The JSON
 * library finds the to_json and from_json overloads by argument type; they pass on to Write and
 * Read, which walk the tuple FieldsOf returns for that type. Reading picks a ReadField overload by
 * the field's range type and throws at the first bad field. Cards nests: its list goes through the
 * library back into the Card functions, so each card is checked by the Card table.
 */
#include "game/save/save_records.h"

#include <nlohmann/json.hpp>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

namespace pg::save_records {
namespace {

// Held in 64 bits so that a stored number is compared with its limits before it is narrowed to
// int.
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// The values a field may hold: what the game can write, and what every reader of
// the field can take without overflow.
struct IntRange {
  int64_t min = 0;
  int64_t max = kIntMax;
};
struct FloatRange {
  float min = 0;
  float max = 1;
};
// Tag for fields with no number range: it selects the ReadField overload that leaves the type
// check to the JSON library.
struct NoRange {};

constexpr IntRange kCount{0, kIntMax};           // amounts, levels, indices
constexpr IntRange kAnyInt{std::numeric_limits<int>::min(), kIntMax};
constexpr IntRange kSlotOrNone{-1, kIntMax};     // -1: not equipped
constexpr IntRange kPositive{1, kIntMax};        // steps that are never zero

// One stored field: its name in the file, the member it fills and its range.
template <class Record, class T, class Range>
struct Stored {
  const char* name;
  T Record::*member;
  Range range;
};
// An int or float entry written without a range would also compile through this overload and be
// read unchecked: the library turns a stored 3.7 into the int 3. Give number fields a range.
template <class Record, class T>
constexpr Stored<Record, T, NoRange> F(const char* name, T Record::*member) {
  return {name, member, {}};
}
template <class Record>
constexpr Stored<Record, int, IntRange> F(const char* name, int Record::*member, IntRange range) {
  return {name, member, range};
}
template <class Record>
constexpr Stored<Record, float, FloatRange> F(const char* name, float Record::*member, FloatRange range) {
  return {name, member, range};
}

// Each record's fields are named once here, so writing and reading cannot drift.
constexpr auto FieldsOf(const Currency*) {
  return std::tuple{F("coin", &Currency::coin, kCount), F("gold", &Currency::gold, kCount),
                    F("diamond", &Currency::diamond, kCount)};
}
constexpr auto FieldsOf(const Card*) {
  return std::tuple{F("id", &Card::id),
                    F("level", &Card::level, kCount),
                    F("totalPieces", &Card::totalPieces, kCount),
                    F("unusedPieces", &Card::unusedPieces, kCount),
                    F("isEquipped", &Card::isEquipped),
                    F("equippedPosition", &Card::equippedPosition, kSlotOrNone)};
}
constexpr auto FieldsOf(const Cards*) { return std::tuple{F("weaponCards", &Cards::weaponCards)}; }
constexpr auto FieldsOf(const Progress*) {
  return std::tuple{F("currentLevelIndex", &Progress::currentLevelIndex, kCount),
                    F("currentLevelProgressPercentage", &Progress::currentLevelProgressPercentage,
                      FloatRange{0, 100}),
                    F("currentWallLevel", &Progress::currentWallLevel, kCount),
                    F("currentEnvironmentIndex", &Progress::currentEnvironmentIndex, kCount)};
}
constexpr auto FieldsOf(const Difficulty*) {
  // The difficulty may be negative, unlike its neighbours. A stored difficultyPerUpgrade of 0 is
  // refused, while a missing one keeps the default 1.
  return std::tuple{F("difficulty", &Difficulty::difficulty, kAnyInt),
                    F("winStreak", &Difficulty::winStreak, kCount),
                    F("difficultyPerUpgrade", &Difficulty::difficultyPerUpgrade, kPositive),
                    F("targetWallLevel", &Difficulty::targetWallLevel, kCount)};
}
constexpr auto FieldsOf(const Tutorial*) {
  return std::tuple{F("completedTutorials", &Tutorial::completedTutorials),
                    F("hasCompletedTutorialLevel", &Tutorial::hasCompletedTutorialLevel)};
}
constexpr auto FieldsOf(const Settings*) {
  return std::tuple{F("sfxSettingValue", &Settings::sfxSettingValue, FloatRange{0, 1}),
                    F("hapticSettingValue", &Settings::hapticSettingValue)};
}

// Range and whole-number failures are standard exceptions, not the JSON library's own, so a
// handler for the library's type alone would miss them.
[[noreturn]] void OutOfRange(const char* name, const std::string& value, const std::string& range) {
  throw std::out_of_range(std::string(name) + " is " + value + ", outside " + range);
}

template <class T>
void ReadField(const char* /*name*/, const nlohmann::json& j, T& out, NoRange) {
  // Throws the library's type error on a mismatch. For weaponCards this call converts each element
  // through the Card overload of from_json.
  j.get_to(out);
}

// Whole numbers only: a float or a number beyond 64 bits never reaches the cast.
void ReadField(const char* name, const nlohmann::json& j, int& out, IntRange range) {
  if (!j.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not a whole number");
  const std::string bounds = std::to_string(range.min) + ".." + std::to_string(range.max);
  // Must come before the signed read: 18446744073709551615 would turn into -1 there, which the
  // equippedPosition range accepts.
  if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(range.max))
    OutOfRange(name, std::to_string(j.get<uint64_t>()), bounds);
  const int64_t value = j.get<int64_t>();
  if (value < range.min || value > range.max) OutOfRange(name, std::to_string(value), bounds);
  out = static_cast<int>(value);
}

void ReadField(const char* name, const nlohmann::json& j, float& out, FloatRange range) {
  if (!j.is_number()) throw std::invalid_argument(std::string(name) + " is not a number");
  // Compared as a double, before the cast, and with the test negated: not-a-number fails both
  // comparisons and so lands in the error branch. Whole numbers such as 1 are accepted too.
  const double value = j.get<double>();
  // Written as not-a-number or beyond the range, also when the double would not fit a float.
  if (!(value >= range.min && value <= range.max))
    OutOfRange(name, nlohmann::json(value).dump(), std::to_string(range.min) + ".." + std::to_string(range.max));
  out = static_cast<float>(value);
}

template <class Record>
void Write(nlohmann::json& j, const Record& r) {
  // Starts from an empty object, so nothing j held before survives in the output.
  j = nlohmann::json::object();
  // The null pointer only selects the FieldsOf overload by its type and is not dereferenced; the
  // fold visits the fields in table order.
  std::apply([&](const auto&... field) { ((j[field.name] = r.*field.member), ...); },
             FieldsOf(static_cast<const Record*>(nullptr)));
}

// A field missing from the file keeps its default; a wrong type or a value out of
// its range throws (the record is unparsable).
template <class Record>
void Read(const nlohmann::json& j, Record& r) {
  // Checked first because find on an array or a number just reports nothing found, and the record
  // would then pass as one full of defaults.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record is not an object", &j);
  // Walks the table, not the file, so unknown names in the file are ignored. When a field throws,
  // those before it are already set in r, which is then partly filled.
  auto one = [&](const auto& field) {
    if (auto it = j.find(field.name); it != j.end()) ReadField(field.name, *it, r.*field.member, field.range);
  };
  std::apply([&](const auto&... field) { (one(field), ...); }, FieldsOf(static_cast<const Record*>(nullptr)));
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
