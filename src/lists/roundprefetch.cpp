/*
 * Reads the player file's rounds on a background thread and hands them over only if the opened
 * file still holds the version they were read from. The thread fills m_read, so take() joins it
 * before touching the result; the structure check is held separately and compared by version in
 * the same way.
 */
#include "lists/roundprefetch.h"

#include "data/filelock.h"
#include "data/recordfilelayout.h"
#include "data/settings.h"

#include <system_error>

namespace scorewell {

RoundPrefetch::RoundPrefetch(const QString& playerFile) {
    m_check.emplace(playerFile, RecordLayout<ScorewellRecord>::table);
    try {
        m_thread = std::thread([this, playerFile] {
            FileLock lock; // given up only after the read's connections are closed
            if (lock.acquire(playerFile) == FileLock::Result::Acquired) m_read = readRoundsAhead(playerFile);
        });
    } catch (const std::system_error&) {
        // No thread to be had: nothing is read ahead, and the load reads the file.
    }
}

RoundPrefetch::~RoundPrefetch() {
    // Destroying a joinable std::thread ends the program, and the thread still writes to m_read.
    finish();
}

void RoundPrefetch::finish() {
    if (m_thread.joinable()) m_thread.join();
}

std::optional<RoundRuns> RoundPrefetch::take(ScorewellFile& file) {
    finish();
    // Emptying the version makes a second call return nothing, even when this one fails the
    // version test.
    const std::optional<FileVersion> version = std::exchange(m_read.version, std::nullopt);
    if (!version || !file.holdsVersion(*version)) return std::nullopt;
    return std::move(m_read.rounds);
}

std::optional<StructureVerdict> RoundPrefetch::structureOf(ScorewellFile& file) {
    if (!m_check) return std::nullopt;
    const StructureVerdict& verdict = m_check->verdict();
    if (!verdict.version || !file.holdsVersion(*verdict.version)) return std::nullopt;
    return verdict;
}

std::unique_ptr<RoundPrefetch> prefetchAtStartup(const Settings& settings, const QString& givenPlayerFile) {
    if (!givenPlayerFile.isEmpty()) return nullptr;
    const QString named = settings.currentPlayerFile();
    if (named.trimmed().isEmpty()) return nullptr;
    return std::make_unique<RoundPrefetch>(named);
}

} // namespace scorewell
