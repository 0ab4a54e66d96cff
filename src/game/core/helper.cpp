/*
 * Two stateless helpers: one builds a price label as sprite markup plus the number, the other
 * looks up the main camera on every call.
 */
#include "game/core/helper.h"

#include <fmt/format.h>

#include "engine/render/camera.h"

namespace pg::Helper {

std::string FormatPrice(int price, CurrencyType currencyType) {
  return fmt::format("<sprite name={0}> {1}", CurrencyTypeName(currencyType), price);
}

Vec3 UIToWorldPosition(Vec2 uiPosition) {
  const Camera* camera = Camera::main();
  return Vec3(camera ? camera->ScreenToWorldPoint(uiPosition) : uiPosition, 0);
}

}  // namespace pg::Helper
