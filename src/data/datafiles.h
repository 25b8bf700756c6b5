#pragma once

#include "common/clock.h"
#include "data/recordfile.h"
#include "data/settings.h"
#include "messages/lasterror.h"
#include "messages/messageservice.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace scorewell {

class FirstWriteBackups;

// The two data files with their buffers, the current player file's name and
// the services every file routine reports through. One per running program.
struct DataFiles {
    DataFiles(LastError& error, MessageService& messages, Clock clock, Settings settings = Settings())
        : error(error), messages(messages), clock(std::move(clock)), settings(std::move(settings)),
          SCOREWELL(error), COURSE(error, QStringLiteral("CourseFl")) {}

    LastError& error;
    MessageService& messages;
    Clock clock;
    Settings settings; // "Scorewell.INI"

    ScorewellFile SCOREWELL; // the player file, buffer GLF
    CourseFile COURSE;       // the course file, buffer COU

    QString SCOREWELLFILE; // path of the current player file, held whole
    QString CHANGEFILE;    // target of Save Player File As, held whole
    std::uint8_t NEWFILE = 0;

    // A load that finds damaged keys asks whether to rebuild them; without
    // windows (the command line) it reports the damage instead.
    bool offerKeyRebuild = true;

    // Keeps a copy of each file before the run's first write to it; none
    // when the program keeps no backups (FirstWriteBackups::install).
    std::shared_ptr<FirstWriteBackups> backups;
    // A load checks the player file's structure beside its read, and purges
    // or rewrites nothing in a file that fails (off only to measure the check).
    bool checkStructure = true;
    // A load checks each record's fields against its checksum (off only to measure the check).
    bool verifyChecksums = true;
};

} // namespace scorewell
