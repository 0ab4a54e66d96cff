#pragma once
// CardData: the live record of one weapon card - its level (0 = locked), the
// pieces ever counted for it and those still to spend, and its deck slot. The
// card controller owns every card and is the only code that changes them.
#include <string>

#include "game/save/save_records.h"

namespace pg {

struct CardData {
  CardData(std::string id_, int startingLevel) : id(std::move(id_)), level(startingLevel) {}
  explicit CardData(const save_records::Card& card)
      : id(card.id),
        level(card.level),
        totalPieces(card.totalPieces),
        unusedPieces(card.unusedPieces),
        isEquipped(card.isEquipped),
        equippedPosition(card.equippedPosition) {}

  void UpdateCardData(int level_, int totalPieces_, int unusedPieces_) {
    level = level_;
    totalPieces = totalPieces_;
    unusedPieces = unusedPieces_;
  }
  void AddNewPieces(int amount) {
    totalPieces += amount;
    unusedPieces += amount;
  }
  void UpdateEquipped(bool status, int equippedPosition_) {
    isEquipped = status;
    equippedPosition = equippedPosition_;
  }

  std::string id;        // the weapon data's id
  int level = 0;         // 0 = locked
  int totalPieces = 0;   // every piece received, plus on unlock the pieces of the levels granted
  int unusedPieces = 0;  // pieces left to spend on upgrades
  bool isEquipped = false;
  int equippedPosition = -1;  // deck slot 0 to 3, -1 when not equipped
};

}  // namespace pg
