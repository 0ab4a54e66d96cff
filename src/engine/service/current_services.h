#pragma once
// The services of the engine that runs now: the engine inside Frame(), else the
// one constructed last. Components and modules reach their engine's siblings here
// (FindService<PhysicsWorld>()), so no engine folder below the Engine includes it.
// Single-threaded, like the frame.
#include <cassert>

#include "engine/service/service_registry.h"

namespace pg {

// The current registry, or null when no engine runs.
ServiceRegistry* CurrentServices();
// Makes `services` (null for none) current and returns the one it replaces; the
// Engine calls it around its life and each of its frames.
ServiceRegistry* ExchangeCurrentServices(ServiceRegistry* services);

// The current engine's T, or null (no engine runs, or it provides no T).
template <class T>
T* FindService() {
  ServiceRegistry* services = CurrentServices();
  return services ? services->Find<T>() : nullptr;
}
// The current engine's T; it must be there.
template <class T>
T& GetService() {
  T* service = FindService<T>();
  assert(service && "the running engine provides no such service");
  return *service;
}

}  // namespace pg
