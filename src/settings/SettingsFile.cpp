#include "settings/SettingsFile.h"

namespace quorva {}  // namespace quorva
