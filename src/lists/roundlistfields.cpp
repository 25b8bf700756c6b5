/*
 * Builds once, on first use, the field selection for loading rounds: live-round facts plus
 * DELETED.
 */
#include "lists/roundlistfields.h"

#include "lists/liverounds.h"

namespace scorewell {

const RecordFields<ScorewellRecord>& roundListFields() {
    static const RecordFields<ScorewellRecord> fields = RoundFacts::fields().with(&ScorewellRecord::DELETED);
    return fields;
}

} // namespace scorewell
