/*
 * Holds one process-wide pointer to the current registry; exchanging it hands back the old one, so
 * a caller can restore it.
 */
#include "engine/service/current_services.h"

#include <utility>

namespace pg {
namespace {
ServiceRegistry* gCurrent = nullptr;
}  // namespace

ServiceRegistry* CurrentServices() { return gCurrent; }

ServiceRegistry* ExchangeCurrentServices(ServiceRegistry* services) {
  return std::exchange(gCurrent, services);
}

}  // namespace pg
