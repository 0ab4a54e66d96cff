#pragma once
// The six save sections' records. Field names are the names stored in the files;
// default-constructed records are the values a first start gets. A field missing
// from a stored record reads as its default; a field of the wrong type, or a
// number outside the range the game can write (a negative amount or level, a
// volume above 1, a float that is not finite), makes the record unparsable.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace pg::save_records {

struct Currency {
  int coin = 0;
  int gold = 0;
  int diamond = 0;
  bool operator==(const Currency&) const = default;
};

struct Card {
  std::string id;
  int level = 0;
  int totalPieces = 0;
  int unusedPieces = 0;
  bool isEquipped = false;
  int equippedPosition = -1;
  bool operator==(const Card&) const = default;
};

struct Cards {
  std::vector<Card> weaponCards;
  bool operator==(const Cards&) const = default;

  // One Card per live card, in list order; works for any list of objects with
  // the six card fields (the owner's live CardData list).
  template <class CardList>
  static Cards From(const CardList& liveCards) {
    Cards cards;
    for (const auto& c : liveCards)
      cards.weaponCards.push_back(
          {c.id, c.level, c.totalPieces, c.unusedPieces, c.isEquipped, c.equippedPosition});
    return cards;
  }
};

struct Progress {
  int currentLevelIndex = 0;
  float currentLevelProgressPercentage = 0;
  int currentWallLevel = 0;
  int currentEnvironmentIndex = 0;
  bool operator==(const Progress&) const = default;
};

struct Difficulty {
  int difficulty = 0;
  int winStreak = 0;
  int difficultyPerUpgrade = 1;
  int targetWallLevel = 0;
  bool operator==(const Difficulty&) const = default;
};

struct Tutorial {
  std::vector<std::string> completedTutorials;
  bool hasCompletedTutorialLevel = false;
  bool operator==(const Tutorial&) const = default;
};

struct Settings {
  float sfxSettingValue = 1.0f;
  bool hapticSettingValue = false;
  bool operator==(const Settings&) const = default;
};

void to_json(nlohmann::json& j, const Currency& r);
void from_json(const nlohmann::json& j, Currency& r);
void to_json(nlohmann::json& j, const Card& r);
void from_json(const nlohmann::json& j, Card& r);
void to_json(nlohmann::json& j, const Cards& r);
void from_json(const nlohmann::json& j, Cards& r);
void to_json(nlohmann::json& j, const Progress& r);
void from_json(const nlohmann::json& j, Progress& r);
void to_json(nlohmann::json& j, const Difficulty& r);
void from_json(const nlohmann::json& j, Difficulty& r);
void to_json(nlohmann::json& j, const Tutorial& r);
void from_json(const nlohmann::json& j, Tutorial& r);
void to_json(nlohmann::json& j, const Settings& r);
void from_json(const nlohmann::json& j, Settings& r);

}  // namespace pg::save_records
