#include "results/ResultsFile.h"

namespace quorva {}  // namespace quorva
