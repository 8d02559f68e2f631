#include "results/RiseSetReport.h"

namespace quorva {}  // namespace quorva
