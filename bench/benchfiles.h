#pragma once

#include "data/datafiles.h"
#include "lists/headlessmainwindow.h"
#include "lists/programstate.h"
#include "messages/lasterror.h"
#include "messages/scriptedmessageservice.h"

#include <QString>

#include <cstdint>

namespace scorewell::bench {

// What the generator makes. The same seed always gives the same files.
struct GeneratedFiles {
    QString courseFile;  // 500 courses (250 names with two tees each)
    QString loadFile;    // 32,767 record positions, a fifth of them superseded versions
    QString roundsFile;  // 10,000 live rounds, every one a complete 18-hole round
    QString millionFile; // 1,000,000 positions, a fifth superseded; empty unless asked for
};

struct GeneratorOptions {
    int courses = 500;
    int loadPositions = 32767; // the header included
    int supersededEvery = 5;   // every fifth record is a superseded version
    int countedRounds = 10000;
    int millionPositions = 0; // 0: no such file
    std::uint32_t seed = 20240501;
};

// Writes the course file and the player files into `folder` through the
// record store, with every derived field (score, holes, par of the holes,
// keys, handicap figure, stamps) as the program stores it. Answers false and
// prints the reason when a file could not be written.
bool generateFiles(const QString& folder, const GeneratorOptions& options, GeneratedFiles& files);

// The same, but files an earlier call wrote into `folder` with the same
// options and the same file format are used again as they are.
bool generateOrReuseFiles(const QString& folder, const GeneratorOptions& options, GeneratedFiles& files);

// A running program without windows: data files, state and a window that
// draws nothing. Message boxes are collected.
struct BenchProgram {
    BenchProgram(const QString& courseFile, const QString& settingsFile);
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    // OPENCOURSE, OPENSCOREWELL and the purge of the dead records that
    // follows them, as the program does at start-up.
    void load(const QString& playerFile);

    LastError error;
    ScriptedMessageService messages;
    DataFiles files;
    HeadlessMainWindow window;
    ProgramState state;
};

} // namespace scorewell::bench
