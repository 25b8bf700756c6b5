#pragma once

#include "cli/commandline.h"

#include <QString>

#include <vector>

namespace scorewell::cli {

// The commands of scorewell-cli. Each returns what it prints on stdout and
// throws CommandFailure or UsageError when it cannot run.
QString runStats(const CommandLine& line);
QString runRounds(const CommandLine& line);
QString runCourses(const CommandLine& line);
QString runImportCourses(const CommandLine& line);
QString runImportRounds(const CommandLine& line);
QString runExportRounds(const CommandLine& line);
QString runExportCourses(const CommandLine& line);
QString runTrends(const CommandLine& line);
QString runHoles(const CommandLine& line);
QString runHandicap(const CommandLine& line);
QString runReport(const CommandLine& line);
QString runBackups(const CommandLine& line);
QString runRestore(const CommandLine& line);

const std::vector<CommandSpec>& commandSpecs();
QString helpText();

} // namespace scorewell::cli
