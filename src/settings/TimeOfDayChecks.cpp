#include "settings/TimeOfDayChecks.h"

namespace quorva {}  // namespace quorva
