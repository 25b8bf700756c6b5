/*
 * Parks one read session in a static, then ends the process with its files closed but its memory
 * never freed.
 */
#include "cli/keptsession.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace scorewell::cli {

namespace {

std::optional<CliSession>& kept() {
    static std::optional<CliSession> session;
    return session;
}

} // namespace

CliSession& keptSession(const QString& courseFile, Reading reading) {
    // emplace destroys an earlier session, so a reference from an earlier call would dangle.
    return kept().emplace(courseFile, reading);
}

int endProcess(int status) {
    if (!kept()) return status;
    kept()->closeFiles();
    // _Exit flushes nothing itself.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace scorewell::cli
