#pragma once

#include "data/datafiles.h"
#include "data/filechooser.h"

namespace scorewell {

// The three File menu commands that change the player file. Each asks the
// chooser for a path and does nothing when it is cancelled. True means the
// player file was replaced and the caller must now run OPENSCOREWELL; the
// course file is never touched.

// "Create a New Scorewell File": creates the chosen file with its header
// record. The caller also enables the New round commands.
bool newPlayerFile(DataFiles& files, FileChooser& chooser);

// "Open a Different Scorewell File".
bool openExistingPlayerFile(DataFiles& files, FileChooser& chooser);

// What Open does with the path chosen (or given on the command line): it
// becomes the player file, closed until OPENSCOREWELL opens it.
void usePlayerFile(DataFiles& files, const QString& path);

// "Save Scorewell File As ...": copies the player file to CHANGEFILE, which
// then becomes the current file. Choosing the file that is open is nothing
// to do and returns false.
bool savePlayerFileAs(DataFiles& files, FileChooser& chooser);

// Whether two paths name the same file (through links, once it exists).
bool isSameFile(const QString& a, const QString& b);

} // namespace scorewell
