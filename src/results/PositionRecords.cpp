// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/PositionRecords.h"

namespace quorva {

// Turns each data row into one unrounded record by calling the value functions of kRecordFields in
// their order.
void RecordCollector::OnDataRow(const RunStep& step, const BodyPositions& positions) {
    PositionRecord record;
    for (std::size_t k = 0; k < kRecordFields.size(); ++k) record[k] = kRecordFields[k].value(step, positions);
    records_.push_back(record);
}

}  // namespace quorva
