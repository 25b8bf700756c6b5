#pragma once

#include <QString>

#include <cstring>
#include <vector>

namespace scorewell::bench {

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
    QString folder; // empty: none given
    std::vector<char*> rest;
    int restCount = 0;
};

} // namespace scorewell::bench
