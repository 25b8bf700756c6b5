#pragma once

#include "data/recordfields.h"
#include "data/records.h"

namespace scorewell {

// What a load of the round list reads of each record of the player file:
// what the live rounds keep, and whether the record is dead.
const RecordFields<ScorewellRecord>& roundListFields();

} // namespace scorewell
