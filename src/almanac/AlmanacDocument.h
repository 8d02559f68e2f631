// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's schema 1 document (JSON) and its CSV table, shared by `quorva almanac` and the
// almanac window.

#include <string>
#include <vector>

#include "almanac/OutputDocument.h"
#include "sky/Almanac.h"

namespace quorva {

Json AlmanacDocument(const OutputContext& context, const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone);
// One header row of names with units, then a row per day with the document's values.
std::string AlmanacCsv(const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone);

}  // namespace quorva
