#pragma once
// RewardData: one line of what a battle paid - the gold line ("Gold"), then one
// line per card that received pieces (its card id) - handed from the game-over
// state to the rewards screen.
#include <cstdint>
#include <string>
#include <utility>

namespace pg {

enum class RewardType : int32_t { Gold = 0, Card = 1 };

struct RewardData {
  RewardData(std::string index_, RewardType rewardType_, int amount_)
      : index(std::move(index_)), rewardType(rewardType_), amount(amount_) {}

  std::string index;  // "Gold", or the card id
  RewardType rewardType;
  int amount;  // gold, or pieces for that card
  bool operator==(const RewardData&) const = default;
};

}  // namespace pg
