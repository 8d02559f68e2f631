#include "engine/Positions.h"

namespace quorva {}  // namespace quorva
