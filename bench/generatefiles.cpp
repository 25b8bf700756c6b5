// Writes the benchmark files into a folder, for looking at them by hand:
//   scorewell-generate FOLDER
#include "benchfiles.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scorewell-generate FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    scorewell::bench::GeneratedFiles files;
    if (!scorewell::bench::generateFiles(folder, {}, files))
        return 1;
    std::printf("%s\n%s\n%s\n", qPrintable(files.courseFile), qPrintable(files.loadFile), qPrintable(files.roundsFile));
    return 0;
}
