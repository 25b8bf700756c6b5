#pragma once

#include "data/structurecheck.h"
#include "lists/roundruns.h"

#include <QString>

#include <memory>
#include <optional>
#include <thread>

namespace scorewell {

// The player file read ahead on a thread of its own while the program
// starts (its windows, fonts and libraries), so that the load finds its
// records read: OPENSCOREWELL takes them over when the file it opens still
// holds what was read, and otherwise reads the file itself. A read ahead
// changes nothing but the time the load takes. It holds the file's lock
// while it reads, so no other program writes the file meanwhile, and gives
// it up before the load opens the file. The file's structure check starts
// with it, on a thread of its own, so that it is over before the load.
class RoundPrefetch {
public:
    explicit RoundPrefetch(const QString& playerFile);
    ~RoundPrefetch();
    RoundPrefetch(const RoundPrefetch&) = delete;
    RoundPrefetch& operator=(const RoundPrefetch&) = delete;

    // Waits until the read is over and the file is free again.
    void finish();
    // After finish(): the runs read, when the open `file`, inside the load's
    // transaction with nothing written in it yet, still holds the version of
    // the file they were read from; none otherwise. Once only.
    std::optional<RoundRuns> take(ScorewellFile& file);
    // Whether the structure check was started with the read.
    bool checksStructure() const { return m_check.has_value(); }
    // The structure check's verdict (waiting for it to end), when the open
    // `file`, inside the load's transaction with nothing written in it yet,
    // holds the version it checked; none otherwise.
    std::optional<StructureVerdict> structureOf(ScorewellFile& file);

private:
    std::optional<StructureCheck> m_check;
    RoundsReadAhead m_read;
    std::thread m_thread;
};

class Settings;

// The read ahead of a start that loads the player file its setting names;
// none when the start is given a file of its own or no setting names one.
std::unique_ptr<RoundPrefetch> prefetchAtStartup(const Settings& settings, const QString& givenPlayerFile);

} // namespace scorewell
