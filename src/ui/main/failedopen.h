#pragma once

namespace scorewell {

struct DataFiles;

// Says why the player file could not be opened, before the program offers
// a new one: a file in use by another program, or one that cannot be read
// as a player file, gets the standard warning "File Access Error" with its
// error; a file with damaged keys is offered for rebuilding. A file that
// does not exist needs no word: the offer of a new file says enough.
// Returns true when the keys were rebuilt, so the file can be opened again.
bool explainFailedPlayerFileOpen(DataFiles& files);

// A player file named on the command line that does not exist: no new file
// is offered in its place, so the same warning names it.
void reportMissingPlayerFile(DataFiles& files);

} // namespace scorewell
