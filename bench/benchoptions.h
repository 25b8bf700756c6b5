#pragma once

#include "benchfiles.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace scorewell::bench {

// Windows and painting on the offscreen platform, unless the environment names another.
inline void offscreenUnlessNamed() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A benchmark program's command line: --files FOLDER, where the generated
// files are kept from one run to the next, and the flags left for Google
// Benchmark.
struct BenchOptions {
    BenchOptions(int argc, char** argv) : rest{argv[0]} {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--files") == 0 && i + 1 < argc)
                folder = QString::fromLocal8Bit(argv[++i]);
            else
                rest.push_back(argv[i]);
        }
        restCount = static_cast<int>(rest.size());
    }
    // Generates the files into the folder given, or reuses those it holds;
    // without one, into a temporary folder this keeps while it lives. Then
    // hands Google Benchmark its flags.
    bool prepare(GeneratedFiles& files, const GeneratorOptions& options = {}) {
        if (!generateOrReuseFiles(folder.isEmpty() ? m_scratch.path() : folder, options, files)) return false;
        benchmark::Initialize(&restCount, rest.data());
        return true;
    }

    QString folder; // empty: none given
    std::vector<char*> rest;
    int restCount = 0;

private:
    QTemporaryDir m_scratch;
};

} // namespace scorewell::bench
