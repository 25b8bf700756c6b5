#pragma once

#include "data/fileversion.h"
#include "messages/lasterror.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <thread>

namespace scorewell {

// What the structure check of a data file found.
struct StructureVerdict {
    enum class Is { Sound, KeysDamaged, Damaged };
    Is is = Is::Sound;
    QString damage; // for Damaged: the message the file is reported with
    // The version of the file checked, where it could be told.
    std::optional<FileVersion> version;
};

// The message a data file whose structure is damaged is reported with.
QString structureDamageMessage(const QString& found);

// The error a load notes for a file the check did not find sound: keys to
// rebuild, or the damage found.
LastError structureFailure(const StructureVerdict& verdict);

// Checks the structure of the data file `path` (its b-tree pages, with
// SQLite's quick_check) on a read-only connection of its own. Damage there
// can make an ordered read of the record table `table` pass over records
// without an error, so nothing may be purged or rewritten on the strength
// of such a read. Damage only in the pages of its indexes is KeysDamaged (a
// rebuild of the keys mends it). A file that cannot be checked at all
// (missing, busy) is taken as sound: a load that cannot read it says so
// itself. The check reads one version of the file, which it names.
StructureVerdict checkStructure(const QString& path, const QByteArray& table);

// checkStructure() on a thread of its own beside a load (on the calling
// thread when no thread is to be had); the destructor waits for it.
class StructureCheck {
public:
    StructureCheck(const QString& path, const QByteArray& table);
    StructureCheck(const StructureCheck&) = delete;
    StructureCheck& operator=(const StructureCheck&) = delete;

    // Waits for the check to end.
    const StructureVerdict& verdict();

private:
    StructureVerdict m_verdict;
    std::jthread m_thread;
};

} // namespace scorewell
