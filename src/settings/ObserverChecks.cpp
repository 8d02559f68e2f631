#include "settings/ObserverChecks.h"

namespace quorva {}  // namespace quorva
