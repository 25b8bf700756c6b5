#pragma once

#include "data/datafiles.h"

namespace scorewell {

// The default player files the program names itself, in the working directory.
QString examplePlayerFileName(); // "Example.glf"
QString defaultPlayerFileName(); // "Player1.GLF"

// Points SCOREWELL at SCOREWELLFILE; the file is closed first, since an
// open file keeps the name it was opened under.
void bindPlayerFileName(DataFiles& files);

// The header record of a new player file: a cleared record whose created
// and changed groups hold the clock's moment.
ScorewellRecord playerFileHeader(const Clock& clock);

// Creates SCOREWELLFILE as a new player file holding only its header record,
// checking each step, and leaves it closed.
void createPlayerFile(DataFiles& files);

// Sets SCOREWELLFILE from the settings file before anything is loaded. With
// no setting the example file is tried, then the default player file, which
// is created (and NEWFILE set) only when it does not exist yet.
void choosePlayerFileAtStartup(DataFiles& files);

// Opens SCOREWELLFILE again, closing SCOREWELL first when it holds another
// file; a file that is open under that name stays open, so its lock is
// never dropped on the way (another program could take it in between).
// False when the open failed: the caller then offers File New and loads
// nothing. True once the setting names the file.
bool reopenPlayerFile(DataFiles& files);

} // namespace scorewell
