#pragma once

namespace scorewell {

struct ProgramState;

// Opens (or creates) the course file and loads CQUEUE with its live
// courses in one transaction; sets COURSENUMBER. Dead and nameless course
// records are left for purgeDeadRecords.
void OPENCOURSE(ProgramState& s);

} // namespace scorewell
