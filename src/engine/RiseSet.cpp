#include "engine/RiseSet.h"

namespace quorva {}  // namespace quorva
