#include "lists/opencourse.h"

#include "data/coursefile.h"
#include "data/structurecheck.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"
#include "messages/errorcaptions.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace scorewell {

namespace {

// The course records a load leaves for the purge.
const RecordCondition<CourseRecord>& deadCourse() {
    using C = RecordCondition<CourseRecord>;
    static const C dead = C::set(&CourseRecord::DELETED) || C::blank(&CourseRecord::COURSENAME);
    return dead;
}

// The course load; true when it found damaged keys and rebuilt them, so
// that it has to run again.
bool loadCourses(ProgramState& s, bool offerRebuild) {
    openCourseFile(s.files);
    s.lists.CQUEUE.clear();
    s.lists.COURSENUMBER = 0;
    CourseFile& file = s.files.COURSE;
    // A damaged tree can pass over courses without an error: the dead ones
    // a load finds are purged only once the file's structure is found sound.
    // A file read in place or through a copy is never purged.
    std::optional<StructureCheck> structure;
    if (s.files.checkStructure && file.isOpen() && !file.usesMemoryImage() && !file.isReadOnly())
        structure.emplace(file.physicalName(), RecordLayout<CourseRecord>::table);
    PassAfterHeader<CourseRecord> pass(file, s.files.error, PassAfterHeader<CourseRecord>::Transaction::Own);
    std::vector<RecordPosition>& dead = s.deadCourses; // purged later, by purgeDeadRecords
    dead.clear();
    pass.read([&](const CourseRecord& COU, RecordPosition position) {
        if (deadCourse()(COU)) {
            dead.push_back(position);
            return;
        }
        s.lists.COURSENUMBER = std::max(s.lists.COURSENUMBER, COU.NUMBER);
        s.lists.CQUEUE.append(courseListEntry(COU, position));
    });
    if (file.isOpen()) {
        pass.noteEnd();
        pass.noteStored(file.records());
    }
    s.lists.CQUEUE.sort();
    const StructureVerdict structureFound = structure ? structure->verdict() : StructureVerdict{};
    if (structureFound.is == StructureVerdict::Is::Sound) {
        pass.commit();
    } else {
        pass.failure().note(structureFailure(structureFound));
        dead.clear();
        file.rollback(); // before the report, which may rebuild the keys
    }
    s.purgePending = s.purgePending || !dead.empty();
    return pass.report(s.files, cantReadCourses(), offerRebuild);
}

} // namespace

void OPENCOURSE(ProgramState& s) {
    if (loadCourses(s, s.files.offerKeyRebuild)) loadCourses(s, false);
}

} // namespace scorewell
