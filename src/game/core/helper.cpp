#include "game/core/helper.h"

#include <fmt/format.h>

namespace pg::Helper {

std::string FormatPrice(int price, CurrencyType currencyType) {
  return fmt::format("<sprite name={0}> {1}", CurrencyTypeName(currencyType), price);
}

}  // namespace pg::Helper
