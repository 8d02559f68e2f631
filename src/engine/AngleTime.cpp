#include "engine/AngleTime.h"

namespace quorva {}  // namespace quorva
