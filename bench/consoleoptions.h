#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

// The library's default reporter colours its table only on a terminal; a
// reporter made by hand would colour it always, also into a file.
inline benchmark::ConsoleReporter::OutputOptions consoleOptions() {
    return isatty(STDOUT_FILENO) != 0 ? benchmark::ConsoleReporter::OO_ColorTabular
                                      : benchmark::ConsoleReporter::OO_Tabular;
}
