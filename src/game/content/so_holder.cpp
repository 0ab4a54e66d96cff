/*
 * Finds weapon data by id with a linear scan that skips null entries, and can refill that same
 * list from the content database.
 */
#include "game/content/so_holder.h"

#include "game/content/content_database.h"
#include "game/content/content_paths.h"

namespace pg {

const WeaponDataSO* SOHolder::GetWeaponDataSO(std::string_view id) const {
  for (const WeaponDataSO* data : weaponDataObjects)
    if (data && data->id == id) return data;
  return nullptr;
}

void SOHolder::LoadWeaponDataObjects() {
  // Without a database the list stays as it was.
  if (!content) return;
  weaponDataObjects = content->LoadAll<WeaponDataSO>(content_paths::kWeaponData);
}

}  // namespace pg
