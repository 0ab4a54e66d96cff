#pragma once
// SOHolder: the authored list of weapon data, in card order. The scene builder
// fills `weaponDataObjects` from the content's lists before start-up.
#include <string_view>
#include <vector>

#include "game/content/building_data.h"
#include "game/core/mono_singleton.h"

namespace pg {

class ContentDatabase;

class SOHolder final : public MonoSingleton<SOHolder> {
 public:
  std::vector<const WeaponDataSO*> weaponDataObjects;  // one per weapon, in card order
  const ContentDatabase* content = nullptr;            // for LoadWeaponDataObjects; outlives the holder

  const std::vector<const WeaponDataSO*>& GetWeaponDataObjects() const { return weaponDataObjects; }
  // The first weapon data whose id equals `id` exactly, or null.
  const WeaponDataSO* GetWeaponDataSO(std::string_view id) const;
  // Replaces the list with every weapon data in "Data/Weapon Data", in file order.
  void LoadWeaponDataObjects();
  void LoadPipeDataObjects() {}

 protected:
  void OnInitialized() override {}  // the list is authored
};

}  // namespace pg
