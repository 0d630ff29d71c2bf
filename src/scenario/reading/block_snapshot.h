// One row of a snapshot file: the stage at the start of a text block or a choice, as twelve strings.
#pragma once

#include <optional>

#include "engine/storage/json.h"
#include "scenario/reading/stage_record.h"

namespace orchard {

Json BlockSnapshot(const StageRecord& record);
// Absent for a row that is damaged, or was made for a smaller cast.
std::optional<StageRecord> ReadBlockSnapshot(const Json& row);

}  // namespace orchard
