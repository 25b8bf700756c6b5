// Writes the benchmark files into a folder, for looking at them by hand:
//   scorewell-generate FOLDER
#include "benchfiles.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr const char* usage = "usage: scorewell-generate FOLDER\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    // An option is never taken for the folder to write into.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "scorewell-generate: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    scorewell::bench::GeneratedFiles files;
    if (!scorewell::bench::generateFiles(folder, {}, files)) return 1;
    std::printf("%s\n%s\n%s\n", qPrintable(files.courseFile), qPrintable(files.loadFile),
                qPrintable(files.roundsFile));
    return 0;
}
