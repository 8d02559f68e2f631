#include "results/ResultsTable.h"

namespace quorva {}  // namespace quorva
