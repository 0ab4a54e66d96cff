#pragma once
// BasePool: common base of the pool managers, by which PoolController finds them.
#include "engine/object/component.h"

namespace pg {

class BasePool : public Component {};

}  // namespace pg
