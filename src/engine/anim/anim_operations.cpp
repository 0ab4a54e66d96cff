/*
 * Stores operations by name: registering a name again replaces the earlier one, and calling an
 * unknown name does nothing, which Has can tell beforehand.
 */
#include "engine/anim/anim_operations.h"

namespace pg {

void AnimOperations::Register(std::string name, Operation operation) {
  operations_[std::move(name)] = std::move(operation);
}

bool AnimOperations::Has(std::string_view name) const { return operations_.find(name) != operations_.end(); }

void AnimOperations::Call(std::string_view name, GameObject& target, const AnimArgument& argument) const {
  auto it = operations_.find(name);
  if (it != operations_.end()) it->second(target, argument);
}

}  // namespace pg
