// The reference of the command line's statistics as a process: the live
// rounds of a player file read the strong way (references.h) by a program
// of its own, so that it starts and ends a process as scorewell-cli does.
// It prints how many rows it read.
//   strong-read PLAYERFILE READERS
#include "references.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: strong-read PLAYERFILE READERS\n");
        return 2;
    }
    std::vector<scorewell::bench::StrongRow> rows;
    if (!scorewell::bench::referenceStrongRead(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), rows) ||
        rows.empty())
        return 1;
    std::printf("%zu rounds\n", rows.size());
    return 0;
}
