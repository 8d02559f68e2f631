#include "results/PositionRun.h"

namespace quorva {}  // namespace quorva
