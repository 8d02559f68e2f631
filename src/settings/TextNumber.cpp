#include "settings/TextNumber.h"

namespace quorva {}  // namespace quorva
